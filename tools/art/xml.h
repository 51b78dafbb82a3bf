#pragma once

#include <map>

#include "common/source.h"

namespace tools {

struct Element : Place {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;
    std::vector<Element> children;

    bool has(const std::string& attribute) const { return attributes.contains(attribute); }

    /// Fails if the attribute is missing.
    const std::string& get(const std::string& attribute) const;

    /// Removes an attribute and returns its value.
    std::string take(const std::string& attribute, const std::string& otherwise = "");

    int whole(const std::string& attribute, int lowest, int highest) const {
        return number(get(attribute), lowest, highest);
    }
};

Element parse_xml(const Source& source);

std::string to_xml(const Element& element);

} // namespace tools
