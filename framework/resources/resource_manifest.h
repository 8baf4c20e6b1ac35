// Reads a resource manifest ("ResourceManifest" > "Resources" > "Image",
// "Sound", "Font", "SetDefaults") into the resource tables. Reading stops at
// the first problem; its text then names the line and the file, as users
// see it. Records read before the problem stay in the tables.
#pragma once

#include <map>
#include <string>

#include "framework/resources/resource_records.h"
#include "framework/files/xml_element.h"
#include "framework/files/xml_parser.h"

namespace Kit {

// text + " on Line " + line (when line > 0) + " in File '" + file + "'"
// (when there is a file name).
std::string ComposeManifestError(const std::string& text, int line, const std::string& fileName);

class ResourceManifestReader {
 public:
  explicit ResourceManifestReader(ResourceTables& tables) : tables_(tables) {}

  // Reads everything the opened parser gives. False on the first problem,
  // whose composed text ErrorText() then holds.
  bool Read(XMLParser& parser);
  const std::string& ErrorText() const { return errorText_; }

 private:
  using Attributes = std::map<std::string, std::string>;

  bool next(XMLElement& element);
  bool fail(const std::string& text);
  // The parser's own error when it failed, otherwise `text`.
  bool failAtStop(const std::string& text);

  bool readResources(const XMLElement& start);
  bool readResourceElement(const XMLElement& start, const std::string& group);
  bool expectEmpty();

  bool readSetDefaults(const Attributes& attributes);
  // The common part of every record: path, id, group, attributes.
  bool readBase(BaseRes& record, const Attributes& attributes, const std::string& group);
  bool readImage(const Attributes& attributes, const std::string& group);
  bool readSound(const Attributes& attributes, const std::string& group);
  bool readFont(const Attributes& attributes, const std::string& group);
  template <typename Record>
  bool addRecord(std::map<std::string, Record>& table, Record record);

  ResourceTables& tables_;
  XMLParser* parser_ = nullptr;
  std::string errorText_;
};

}  // namespace Kit
