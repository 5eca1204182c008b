/*
 * Turns SVG drawings into the named parts that figures are assembled from. The constructor passes
 * each .svg file of the folder to ReadParts, which walks a flat list of the file's start tags: a g
 * element opens a part, and the shapes and use elements after it become its layers. All files fill
 * one map, so a name can be drawn only once in the whole folder. The map is not changed after
 * construction, and Get returns references into it that last as long as the library.
 */
#include "bake/creatures/PartLibrary.h"

#include "bake/svg/Baking.h"

#include <fmt/format.h>
#include <glib.h>

#include <sstream>

namespace foil
{

namespace
{

struct Element
{
    std::string tag;
    std::map<std::string, std::string> attributes;

    std::string Text(const std::string& name) const { return attributes.contains(name) ? attributes.at(name) : ""; }
    float Number(const std::string& name, float fallback = 0) const
    {
        return attributes.contains(name) ? std::stof(attributes.at(name)) : fallback;
    }
};

// Keeps only the start tags, in document order. Closing tags and text are dropped, so the list
// says nothing about nesting.
std::vector<Element> ReadElements(const std::string& xml)
{
    GMarkupParser parser{};
    parser.start_element = [](GMarkupParseContext*, const char* tag, const char** names, const char** values,
                              void* list, GError**) {
        Element& element = static_cast<std::vector<Element>*>(list)->emplace_back(Element{tag});
        // GLib passes the names and the values as two parallel arrays, the names ending in a null.
        for (; *names; ++names, ++values)
            element.attributes[*names] = *values;
    };

    std::vector<Element> elements;
    GError* error = nullptr;
    GMarkupParseContext* context = g_markup_parse_context_new(&parser, {}, &elements, nullptr);
    // Ending the parse is what reports elements left open at the end of the text. It is skipped
    // after a failed parse, whose error is already set.
    if (g_markup_parse_context_parse(context, xml.data(), Count(xml), &error))
        g_markup_parse_context_end_parse(context, &error);
    g_markup_parse_context_free(context);
    if (!error)
        return elements;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

Shape ReadShape(const Element& element)
{
    static const std::map<std::string, Style> kStyles = {
        {"solid", Style::Solid}, {"mark", Style::Mark}, {"flat", Style::Flat}, {"glint", Style::Glint},
        {"line", Style::Line},   {"glow", Style::Glow}, {"land", Style::Land}};

    Shape shape;
    std::string style;
    // "solid main-dark" gives the style "solid" and the paint "main-dark". Without a class the
    // style stays empty and is refused below.
    std::istringstream(element.Text("class")) >> style >> shape.paint;
    if (!kStyles.contains(style))
        throw std::runtime_error(fmt::format("'{}' is not a style", style));
    shape.style = kStyles.at(style);
    shape.opacity = element.Number("opacity", 1);
    shape.lineWidth = element.Number("stroke-width");
    shape.outline = element.tag == "path" ? Outline::Parse(element.Text("d"))
                                          : Outline::Ellipse({element.Number("cx"), element.Number("cy")},
                                                             {element.Number("rx"), element.Number("ry")});
    return shape;
}

Socket ReadSocket(const Element& element)
{
    // Without a '#', find returns npos, and adding 1 wraps round to 0, so "#wing" and "wing" both
    // name the part "wing".
    const std::string link = element.Text("href");
    return {element.Text("data-socket"), link.substr(link.find('#') + 1), element.Text("class"),
            ParsePlacement(element.Text("transform")), element.Number("data-sway")};
}

void ReadParts(const std::string& xml, std::map<std::string, Part>& parts)
{
    // Null until the first g, so what comes before it, such as the svg root, is passed over. From
    // then on a part lasts until the next g. The pointer stays good because a std::map does not
    // move its entries when others are added.
    Part* part = nullptr;
    for (const Element& element : ReadElements(xml))
    {
        if (element.tag == "g")
        {
            const auto [entry, isNew] = parts.emplace(element.Text("id"), Part{element.Text("data-key")});
            if (!isNew)
                throw std::runtime_error(fmt::format("'{}' is drawn twice", entry->first));
            part = &entry->second;
        }
        else if (part && element.tag == "use")
            part->layers.emplace_back(ReadSocket(element));
        else if (part && (element.tag == "path" || element.tag == "ellipse"))
            part->layers.emplace_back(ReadShape(element));
        else if (part)
            throw std::runtime_error(fmt::format("a part cannot hold <{}>", element.tag));
    }
}

} // namespace

PartLibrary::PartLibrary(const std::filesystem::path& folder)
{
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder))
    {
        try
        {
            if (file.extension() == ".svg")
                ReadParts(ReadSourceFile(file), m_Parts);
        }
        catch (const std::exception& error)
        {
            // An error from below knows only what is wrong, so the file is named here.
            throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
}

const Part& PartLibrary::Get(const std::string& name) const
{
    const auto found = m_Parts.find(name);
    if (found == m_Parts.end())
        throw std::runtime_error(fmt::format("there is no part '{}'", name));
    return found->second;
}

} // namespace foil
