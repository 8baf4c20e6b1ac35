// Duplication and bookkeeping of descriptor values.
#include "framework/graphics/data_element.h"

#include <algorithm>

namespace Kit {

DataElement::~DataElement() = default;

std::unique_ptr<DataElement> SingleDataElement::Duplicate() const {
  return std::make_unique<SingleDataElement>(*this);
}

// A deep copy: each child is duplicated through its own virtual Duplicate, so the copy owns
// separate children; the counts are copied because they describe an identical tree.
ListDataElement::ListDataElement(const ListDataElement& other) : DataElement(other) {
  mElements.reserve(other.mElements.size());
  for (const auto& element : other.mElements) mElements.push_back(element->Duplicate());
  mNodeCount = other.mNodeCount;
  mDepth = other.mDepth;
}

// Builds the full copy before touching *this, so if a duplication throws, this list is left as it
// was.
ListDataElement& ListDataElement::operator=(const ListDataElement& other) {
  if (this != &other) {
    ListDataElement copy(other);
    *this = std::move(copy);
  }
  return *this;
}

std::unique_ptr<DataElement> ListDataElement::Duplicate() const {
  return std::make_unique<ListDataElement>(*this);
}

// The element must not be null. Node count grows by the child's whole subtree (a list counts
// itself, hence the initial 1), and depth becomes one more than the deepest child: adding a flat
// list (depth 1) to a flat list gives depth 2.
void ListDataElement::Add(std::unique_ptr<DataElement> element) {
  mNodeCount += element->NodeCount();
  mDepth = std::max(mDepth, element->Depth() + 1);
  mElements.push_back(std::move(element));
}

}  // namespace Kit
