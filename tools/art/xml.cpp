/*
 * Reads XML with libxml2 into a tree of Elements that own their strings, and writes such a tree
 * back as text. convert copies the parser's nodes with their file and line, so that later failures
 * can name them, and the parser's document is freed when parse_xml returns. Comments are dropped,
 * and so is the position of text among child elements.
 */
#include "art/xml.h"

#include <memory>

#include <libxml/parser.h>

namespace tools {
namespace {

// libxml2 gives a null pointer for missing text, from which a std::string must not be built.
std::string text_of(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

Element convert(const xmlNode& node, const std::string& file) {
    Element element{{file, node.line}, text_of(node.name), {}, {}, {}};
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        // An empty attribute has no child node. The name comes without its namespace prefix if
        // that is declared, so xlink:href is stored as href.
        element.attributes[text_of(attribute->name)] = attribute->children ? text_of(attribute->children->content) : "";
    }
    for (const xmlNode* child = node.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) element.children.push_back(convert(*child, file));
        // Text before, between and after the child elements is joined into one string.
        if (child->type == XML_TEXT_NODE) element.text += text_of(child->content);
    }
    return element;
}

// Serves both for text and for attribute values, which to_xml puts in double quotes. A < becomes
// &#60;.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char character : text) {
        const bool special = character == '<' || character == '&' || character == '"';
        result += special ? "&#" + std::to_string(character) + ";" : std::string(1, character);
    }
    return result;
}

// Warnings are passed over, and once a text is set, later errors leave it alone.
void keep_first_error(void* first, const xmlError* error) {
    auto& fault = *static_cast<Line*>(first);
    if (error->level < XML_ERR_ERROR || !fault.text.empty()) return;
    fault.line = error->line;
    fault.text = trim(error->message);
}

} // namespace

const std::string& Element::get(const std::string& attribute) const {
    if (!has(attribute)) fail("<" + name + "> needs the attribute " + attribute);
    return attributes.at(attribute);
}

// Unlike get, it does not fail on a missing attribute but returns the fallback.
std::string Element::take(const std::string& attribute, const std::string& otherwise) {
    const auto entry = attributes.extract(attribute);
    return entry ? entry.mapped() : otherwise;
}

Element parse_xml(const Source& source) {
    Line fault{source.start(), ""};
    // libxml2 keeps this handler beyond the call, and it points to a local variable, so it must be
    // taken off again before the function ends. The auto fits the error type whether or not the
    // library declares it const.
    xmlSetStructuredErrorFunc(&fault, [](void* first, auto* error) { keep_first_error(first, error); });
    // NOCDATA turns CDATA sections into text nodes, which convert collects. NONET keeps the parser
    // off the network.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(source.text.data(), source.text.size(), nullptr, "UTF-8", XML_PARSE_NONET | XML_PARSE_NOCDATA),
        xmlFreeDoc);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!document) fault.fail("not XML: " + fault.text);
    return convert(*xmlDocGetRootElement(document.get()), source.path);
}

std::string to_xml(const Element& element) {
    std::string xml = "<" + element.name;
    // The map puts the attributes in order of name, whatever their order in the source.
    for (const auto& [name, value] : element.attributes) xml += " " + name + "=\"" + escaped(value) + "\"";
    xml += '>' + escaped(trim(element.text));
    for (const Element& child : element.children) xml += to_xml(child);
    return xml + "</" + element.name + ">";
}

} // namespace tools
