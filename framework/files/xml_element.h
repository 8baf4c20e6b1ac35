// One piece of an XML file as the pull reader hands it out.
#pragma once

#include <map>
#include <string>

namespace Kit {

// The numbers are part of the contract: callers may store or compare them.
enum class XMLElementType : int {
  None = 0,
  Start = 1,        // start tag; a self-closing tag is a start tag followed by its end tag
  End = 2,          // end tag
  Text = 3,         // text between tags, whitespace-collapsed, entities decoded
  Instruction = 4,  // <? ... ?>
  Comment = 5,      // <!-- ... --> (only when the parser is asked to show comments)
};

struct XMLElement {
  XMLElementType type = XMLElementType::None;
  // Names of the enclosing open elements joined by "/", e.g.
  // "ResourceManifest/Resources" for an Image inside them. A start or end
  // tag does not count itself.
  std::string section;
  // Tag name for start and end tags, the text, or the body of an
  // instruction or comment.
  std::string value;
  // Attributes of a start tag as written (no entity decoding); a name given
  // twice keeps its last value.
  std::map<std::string, std::string> attributes;
};

}  // namespace Kit
