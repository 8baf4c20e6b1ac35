// Values of the descriptor language: a single string token or an ordered
// list of values, which may nest. Both can be duplicated.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Kit {

class DataElement {
 public:
  virtual ~DataElement();
  virtual bool IsList() const = 0;
  virtual std::unique_ptr<DataElement> Duplicate() const = 0;
  // This value and everything inside it.
  virtual std::size_t NodeCount() const = 0;
  // Levels of lists: 0 for a single value, 1 for a flat list.
  virtual int Depth() const = 0;

 protected:
  DataElement() = default;
  DataElement(const DataElement&) = default;
  DataElement& operator=(const DataElement&) = default;
};

// One token as written, quotes included (they tell literals from names).
class SingleDataElement : public DataElement {
 public:
  explicit SingleDataElement(std::string text) : mString(std::move(text)) {}

  bool IsList() const override { return false; }
  std::unique_ptr<DataElement> Duplicate() const override;
  std::size_t NodeCount() const override { return 1; }
  int Depth() const override { return 0; }
  const std::string& GetString() const { return mString; }

 private:
  std::string mString;
};

class ListDataElement : public DataElement {
 public:
  ListDataElement() = default;
  ListDataElement(const ListDataElement& other);
  ListDataElement& operator=(const ListDataElement& other);
  ListDataElement(ListDataElement&&) = default;
  ListDataElement& operator=(ListDataElement&&) = default;

  bool IsList() const override { return true; }
  std::unique_ptr<DataElement> Duplicate() const override;
  std::size_t NodeCount() const override { return mNodeCount; }
  int Depth() const override { return mDepth; }

  std::size_t Size() const { return mElements.size(); }
  bool Empty() const { return mElements.empty(); }
  const DataElement& At(std::size_t index) const { return *mElements[index]; }
  void Add(std::unique_ptr<DataElement> element);

 private:
  std::vector<std::unique_ptr<DataElement>> mElements;
  std::size_t mNodeCount = 1;
  int mDepth = 1;
};

}  // namespace Kit
