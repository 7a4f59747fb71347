// SPDX-License-Identifier: MIT
#include "tools/tsfile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tsfile {

namespace {

// Appends one code point as UTF-8, in one to four bytes by its size. For 0xFC, the two-byte case
// gives 0xC0 | 3 = 0xC3, then 0x80 | 0x3C = 0xBC.
void AppendUtf8(std::string& out, unsigned long code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The text of an element's content with its entities resolved.
std::string Unescape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // A single pass: what an entity yields is not looked at again, so "&amp;lt;" becomes "&lt;" and
  // not "<".
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const std::size_t end = text.find(';', i);
    if (end == std::string::npos) throw std::runtime_error("an entity without ';'");
    const std::string name = text.substr(i + 1, end - i - 1);
    if (name == "amp")
      out += '&';
    else if (name == "lt")
      out += '<';
    else if (name == "gt")
      out += '>';
    else if (name == "quot")
      out += '"';
    else if (name == "apos")
      out += '\'';
    else if (name.size() > 2 && name[0] == '#' && (name[1] == 'x' || name[1] == 'X'))
      AppendUtf8(out, std::stoul(name.substr(2), nullptr, 16));
    else if (name.size() > 1 && name[0] == '#')
      AppendUtf8(out, std::stoul(name.substr(1), nullptr, 10));
    else
      throw std::runtime_error("an unknown entity &" + name + ";");
    // Leaves i on the semicolon; the loop's increment then steps past it.
    i = end;
  }
  return out;
}

struct Tag {
  std::string name;  // "/name" for a closing tag
  std::string attributes;
  bool selfClosing = false;
};

// A forward-only scanner over the text. Next and Content move the same position, so after Content
// returns, the next call to Next continues behind the closing tag.
class Reader {
 public:
  explicit Reader(const std::string& text) : text_(text) {}

  // The next tag, the text before it in *before; false at the end.
  bool Next(Tag& tag, std::string* before) {
    for (;;) {
      const std::size_t open = text_.find('<', position_);
      if (open == std::string::npos) return false;
      // Appended, not assigned: when a comment is skipped, the text on both sides of it joins up
      // in the caller's string.
      if (before != nullptr) before->append(text_, position_, open - position_);
      if (text_.compare(open, 4, "<!--") == 0) {
        const std::size_t end = text_.find("-->", open);
        if (end == std::string::npos) throw std::runtime_error("an unclosed comment");
        position_ = end + 3;
        continue;
      }
      const std::size_t close = text_.find('>', open);
      if (close == std::string::npos) throw std::runtime_error("an unclosed tag");
      position_ = close + 1;
      // Passes over the XML declaration and the DOCTYPE, which callers never see as tags.
      if (text_[open + 1] == '?' || text_[open + 1] == '!') continue;
      std::string inside = text_.substr(open + 1, close - open - 1);
      tag.selfClosing = !inside.empty() && inside.back() == '/';
      if (tag.selfClosing) inside.pop_back();
      const std::size_t space = inside.find_first_of(" \t\r\n");
      tag.name = inside.substr(0, space);
      // The attributes keep their leading white space, which Attribute relies on to recognise
      // where the first name starts.
      tag.attributes = space == std::string::npos ? "" : inside.substr(space);
      return true;
    }
  }

  // The content of the element just opened as <name>, up to its </name>.
  std::string Content(const std::string& name) {
    std::string content;
    Tag tag;
    while (Next(tag, &content)) {
      // Entities are resolved only here, once the whole raw content is gathered, so an escaped
      // "&lt;" can't be taken for the start of a tag.
      if (tag.name == "/" + name) return Unescape(content);
      if (tag.name == "byte" && tag.selfClosing) {
        // <byte value="x1b"/> for a control character.
        const std::string value = Attribute(tag.attributes, "value");
        if (!value.empty() && value[0] == 'x') {
          AppendUtf8(content, std::stoul(value.substr(1), nullptr, 16));
        } else if (!value.empty()) {
          AppendUtf8(content, std::stoul(value, nullptr, 10));
        }
        continue;
      }
      // Any other element, or a closing tag that doesn't match, is an error, so text is never
      // silently merged across elements.
      throw std::runtime_error("<" + tag.name + "> inside <" + name + ">");
    }
    throw std::runtime_error("no </" + name + ">");
  }

  static std::string Attribute(const std::string& attributes, const std::string& name) {
    const std::string key = name + "=\"";
    std::size_t at = 0;
    while ((at = attributes.find(key, at)) != std::string::npos) {
      // The name must stand at the start or after white space. Looking for type in ' subtype="a"
      // type="b"' skips the match inside subtype and returns b.
      if (at == 0 || attributes[at - 1] == ' ' || attributes[at - 1] == '\t' ||
          attributes[at - 1] == '\n') {
        const std::size_t start = at + key.size();
        const std::size_t end = attributes.find('"', start);
        if (end == std::string::npos) throw std::runtime_error("an unclosed attribute");
        return Unescape(attributes.substr(start, end - start));
      }
      at += key.size();
    }
    // A missing attribute and an empty one look the same to callers; Read relies on this to treat
    // a translation without a type as finished.
    return "";
  }

 private:
  // A reference, not a copy: the text must outlive the reader.
  const std::string& text_;
  std::size_t position_ = 0;
};

}  // namespace

// Walks the tags in one loop, filling a single message that is stored at its closing tag. Tags not
// handled here are passed over.
File Read(const std::string& text) {
  File file;
  Reader reader(text);
  Tag tag;
  bool sawTs = false;
  std::string context;
  Message message;
  bool inMessage = false;
  while (reader.Next(tag, nullptr)) {
    if (tag.name == "TS") {
      sawTs = true;
      file.language = Reader::Attribute(tag.attributes, "language");
    } else if (tag.name == "name" && !tag.selfClosing) {
      // The context's name comes before its messages and holds for each of them until the next
      // name element.
      context = reader.Content("name");
    } else if (tag.name == "message") {
      // Starts from a blank message, so that no comment, type or form carries over from the one
      // before.
      message = Message{};
      message.context = context;
      message.numerus = Reader::Attribute(tag.attributes, "numerus") == "yes";
      inMessage = true;
    } else if (tag.name == "/message") {
      if (!inMessage) throw std::runtime_error("</message> without <message>");
      file.messages.push_back(message);
      inMessage = false;
    } else if (inMessage && tag.name == "source" && !tag.selfClosing) {
      message.source = reader.Content("source");
    } else if (inMessage && tag.name == "comment" && !tag.selfClosing) {
      message.disambiguation = reader.Content("comment");
    } else if (inMessage && tag.name == "translation") {
      message.type = Reader::Attribute(tag.attributes, "type");
      // A self-closing translation has no closing tag to read up to. The forms stay empty, which
      // marks the text as untranslated.
      if (tag.selfClosing) continue;
      if (!message.numerus) {
        message.forms.push_back(reader.Content("translation"));
        continue;
      }
      Tag inner;
      // This inner loop also consumes the closing translation tag, so the outer loop resumes with
      // what follows it.
      while (reader.Next(inner, nullptr) && inner.name != "/translation") {
        if (inner.name == "numerusform" && inner.selfClosing) {
          // An empty form still takes its place, so that the forms after it keep their index.
          message.forms.emplace_back();
        } else if (inner.name == "numerusform") {
          message.forms.push_back(reader.Content("numerusform"));
        }
      }
    } else if (inMessage && !tag.selfClosing &&
               (tag.name == "extracomment" || tag.name == "translatorcomment" ||
                tag.name == "oldsource" || tag.name == "oldcomment")) {
      // Reads past the element and drops its text; Content still insists on a proper closing tag.
      reader.Content(tag.name);
    }
  }
  // Without this check, some other XML file would pass as a translation file with no messages.
  if (!sawTs) throw std::runtime_error("no <TS> element");
  return file;
}

File ReadFile(const std::string& path) {
  // Binary mode keeps the bytes as they are, without line-end conversion.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream content;
  // An empty file gives an empty string, which Read then refuses for want of a TS element.
  content << in.rdbuf();
  return Read(content.str());
}

}  // namespace tsfile
