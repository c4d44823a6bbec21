#pragma once

#include <pugixml.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A parsed content file that can say on which line something is wrong. Only the loader's sources include
/// this.
class XmlFile {
public:
    /// Logs an error, and has no root, when the file is missing or malformed.
    explicit XmlFile(std::string path);

    pugi::xml_node root() const { return document.document_element(); }

    void report(pugi::xml_node where, std::string_view message) const;

    /// Runs `step`, and reports the bad content that it throws about as a fault of `subject`.
    template <class Step>
    void attempt(pugi::xml_node where, std::string_view subject, const Step& step) const {
        try {
            step();
        } catch (const std::invalid_argument& fault) {
            report(where, std::string(subject) + ": " + fault.what());
        }
    }

private:
    void reportAt(std::ptrdiff_t offset, std::string_view message) const;

    std::string path;
    std::string text;
    pugi::xml_document document;
};

} // namespace engine
