/*
 * Turns a folder of XML sheets into pictures that each carry a complete SVG text. Reader parses
 * the files under "parts" first, because the sheets draw on their parts and palette, and then
 * makes one picture for each svg element and table row. Composer writes that picture: it
 * substitutes variables, expands inserts and adds the definitions that the result refers to. The
 * part maps hold handles into the parsed documents, which Reader keeps until it is done. Errors
 * gain the picture's name and then the file's on their way up.
 */
#include "tools/bake/ArtFolder.h"

#include <algorithm>
#include <cctype>
#include <list>
#include <set>
#include <sstream>

#include <pugixml.hpp>

#include "tools/bake/Support.h"
#include "tools/bake/Variables.h"

namespace fennimar::bake {
namespace {

namespace fs = std::filesystem;

using Parts = std::map<std::string, pugi::xml_node>;

// The first insert has depth 1, so a chain of 16 passes and the 17th is taken for a loop, which
// would otherwise never end.
constexpr int DEEPEST_INSERT = 16;
const std::set<std::string_view> BAKER_ATTRIBUTES{"id", "folder", "atlas", "turns"};

bool is(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

/// Several tables give every combination of their rows.
std::vector<Variables> rowsOf(pugi::xml_node element, const Variables& variables) {
    // Starting with the given variables as one row makes an element without a table yield exactly
    // one result. Each table then multiplies the rows: two tables of 2 and 3 rows give 6.
    std::vector rows{variables};
    for (const auto table : element.children("table")) {
        std::vector<Variables> combined;
        for (const auto& row : rows) std::ranges::move(row.withEachRow(table.child_value()), back_inserter(combined));
        rows = std::move(combined);
    }
    return rows;
}

/// Adds the ids that an attribute points to, as `href="#id"` or through `url(#id)`.
void collectReferences(std::string_view name, std::string_view value, std::set<std::string>& ids) {
    constexpr std::string_view URL = "url(#";
    if (name == "href" && value.starts_with('#')) ids.emplace(value.substr(1));
    // A value may hold several references: "url(#a) url(#b)" gives a, then the search goes on in
    // what follows it and gives b.
    for (auto at = value.find(URL); at != std::string_view::npos; at = value.find(URL)) {
        value.remove_prefix(at + URL.size());
        ids.emplace(value.substr(0, value.find(')')));
    }
}

/// Makes one picture a document of its own. It gets only the parts that it uses, so that a change to another part
/// leaves its text, and with that its place in the cache, as it was.
class Composer {
public:
    explicit Composer(const Parts& parts) : _parts(parts) {}

    std::string compose(pugi::xml_node source, const Variables& variables) {
        auto root = _document.append_child("svg");
        for (const auto attribute : source.attributes())
            if (!BAKER_ATTRIBUTES.contains(attribute.name())) copyAttribute(attribute, root, variables);
        root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        auto defs = root.append_child("defs");
        // The children are copied once and not through copyChildren(), because the tables of the
        // svg element have already been spread over separate pictures and `variables` is one of
        // their rows.
        for (const auto child : source) copy(child, root, variables, 0);
        // This runs after the body, when the ids that the picture defines itself are known.
        // Copying a part can add new wishes, as when a gradient refers to another, so the loop
        // goes on until none is left. Parts that refer to each other still end it, since their ids
        // are in _defined by then. The set hands out ids in sorted order, which keeps the text the
        // same from run to run.
        while (!_wanted.empty()) {
            const std::string id = _wanted.extract(_wanted.begin()).value();
            if (!_defined.contains(id)) copy(part(id), defs, variables, 0);
        }
        std::ostringstream text;
        root.print(text, "", pugi::format_raw);
        return text.str();
    }

private:
    pugi::xml_node part(const std::string& id) const {
        const auto found = _parts.find(id);
        if (found == _parts.end()) fail("there is no part \"{}\"", id);
        return found->second;
    }

    void copy(pugi::xml_node source, pugi::xml_node parent, const Variables& variables, int depth) {
        if (source.type() == pugi::node_pcdata) {
            parent.append_child(pugi::node_pcdata).set_value(variables.substitute(source.value()).c_str());
        } else if (is(source, "insert")) {
            insert(source, parent, variables, depth + 1);
        } else if (!is(source, "table")) {
            auto element = parent.append_child(source.name());
            for (const auto attribute : source.attributes()) copyAttribute(attribute, element, variables);
            copyChildren(source, element, variables, depth);
        }
    }

    /// An element that holds a table repeats its other children for each row.
    void copyChildren(pugi::xml_node source, pugi::xml_node parent, const Variables& variables, int depth) {
        for (const auto& row : rowsOf(source, variables))
            for (const auto child : source) copy(child, parent, row, depth);
    }

    void copyAttribute(pugi::xml_attribute attribute, pugi::xml_node element, const Variables& variables) {
        const std::string_view name = attribute.name();
        const std::string value = variables.substitute(attribute.value());
        element.append_attribute(attribute.name()) = value.c_str();
        // References are collected from the substituted value, so a variable may choose the part.
        collectReferences(name, value, _wanted);
        if (name == "id") _defined.insert(value);
        if (name == "href" && value.starts_with('/') && !fs::exists(value)) fail("{} is not installed", value);
    }

    void insert(pugi::xml_node call, pugi::xml_node parent, const Variables& variables, int depth) {
        const auto inserted = part(variables.substitute(call.attribute("part").value()));
        if (depth > DEEPEST_INSERT) fail("the part \"{}\" inserts itself", inserted.attribute("id").value());
        Variables arguments = variables;
        // The part sees all variables of its caller, overlaid with the attributes of the call. Its
        // own attributes are defaults for what the call leaves out, and are substituted last so
        // that they can build on given values: with size="10" on the part and size="4" on the
        // call, size is 4.
        for (const auto given : call.attributes()) arguments.set(given.name(), variables.substitute(given.value()));
        for (const auto preset : inserted.attributes())
            if (!call.attribute(preset.name())) arguments.set(preset.name(), arguments.substitute(preset.value()));
        // An insert leaves just the part's children behind, whereas a part that is referred to by
        // id is copied whole into defs.
        copyChildren(inserted, parent, arguments, depth);
    }

    const Parts& _parts;
    pugi::xml_document _document;
    std::set<std::string> _wanted;
    std::set<std::string> _defined;
};

class Reader {
public:
    explicit Reader(fs::path folder) : _folder(std::move(folder)) {}

    std::vector<Picture> read() {
        std::set<fs::path> files;
        // The set sorts the files, because a directory is listed in no particular order.
        for (const auto& entry : fs::recursive_directory_iterator(_folder))
            if (entry.path().extension() == ".svg") files.insert(entry.path().lexically_relative(_folder));
        for (const bool shared : {true, false}) {
            for (const auto& file : files) {
                if ((*file.begin() == "parts") != shared) continue;
                try {
                    shared ? readShared(file) : readSheet(file);
                } catch (const std::exception& error) {
                    fail("{}: {}", (_folder / file).string(), error.what());
                }
            }
        }
        return std::move(_pictures);
    }

private:
    pugi::xml_node parse(const fs::path& file) {
        const std::string text = readFile(_folder / file);
        auto& document = _documents.emplace_back();
        if (const auto result = document.load_buffer(text.data(), text.size()); !result)
            fail("line {}: {}", 1 + std::count(text.begin(), text.begin() + result.offset, '\n'), result.description());
        return document.document_element();
    }

    void readShared(const fs::path& file) {
        const auto root = parse(file);
        addParts(root, _sharedParts);
        for (const auto palette : root.children("palette"))
            for (const auto colour : palette.attributes()) _palette.set(colour.name(), colour.value());
    }

    static void addParts(pugi::xml_node root, Parts& parts) {
        for (const auto defs : root.children("defs"))
            for (const auto part : defs)
                if (!parts.emplace(part.attribute("id").value(), part).second)
                    fail("the part \"{}\" is defined twice", part.attribute("id").value());
    }

    void readSheet(const fs::path& file) {
        const auto root = parse(file);
        Parts parts;
        addParts(root, parts);
        // Inserting into a map keeps entries that exist, so a sheet's own part takes precedence
        // over a shared one with the same id.
        parts.insert(_sharedParts.begin(), _sharedParts.end());
        for (const auto source : root.children("svg"))
            for (auto& row : rowsOf(source, _palette))
                addPicture(source, parts, std::move(row), fs::path(file).replace_extension());
    }

    void addPicture(pugi::xml_node source, const Parts& parts, Variables variables, const std::string& sheet) {
        const auto inherited = [&](const char* name) -> std::string {
            return source.attribute(name).as_string(source.parent().attribute(name).value());
        };
        const auto measure = [&](const char* side) {
            const std::string text = variables.substitute(source.attribute(side).value());
            // The first digit rules out "0" and "012"; the digit test rules out "-5" and "2.5".
            if (text.empty() || text[0] == '0' || !std::ranges::all_of(text, ::isdigit))
                fail("its {} must be a whole number above 0", side);
            variables.set(side, text);
            return std::stoi(text);
        };
        Picture picture;
        picture.name = inherited("folder") + "/" + variables.substitute(source.attribute("id").value());
        picture.atlas = inherited("atlas");
        picture.sheet = sheet;
        picture.turns = source.attribute("turns").as_bool();
        try {
            if (!_names.insert(picture.name).second) fail("it is drawn twice");
            // measure() also stores each side as a variable, so this must come before compose()
            // for the content to use them. Braces evaluate from left to right, so the height may
            // be given in terms of the width.
            picture.size = {measure("width"), measure("height")};
            picture.svg = Composer(parts).compose(source, variables);
        } catch (const std::exception& error) {
            fail("{}: {}", picture.name, error.what());
        }
        _pictures.push_back(std::move(picture));
    }

    fs::path _folder;
    // A list never moves its elements as it grows, so the nodes in the part maps stay valid.
    std::list<pugi::xml_document> _documents;
    Parts _sharedParts;
    Variables _palette;
    std::set<std::string> _names;
    std::vector<Picture> _pictures;
};

} // namespace

std::vector<Picture> readArtFolder(const fs::path& folder) {
    return Reader(folder).read();
}

} // namespace fennimar::bake
