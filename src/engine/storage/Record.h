#pragma once

#include <string_view>

// Makes a struct a record: something that Json.h and Nrbf.h can write and read. It lists the members once, in the order
// and under the names that files use:
//
//     struct Bell
//     {
//         float volume = 1;
//         std::vector<int> hours;
//
//         FOIL_RECORD(Bell, volume, hours);
//     };
//
// A member is a bool, int, float, std::string, DateTime, enumeration, Vec2, Vec3, Color, another record, a std::vector
// of one of these, or a std::optional record or list, which files hold as null while it is absent. A record cannot
// contain its own kind.
#define FOIL_RECORD(Name, ...)                                                                                         \
    template <class Visitor>                                                                                           \
    void Members(Visitor& visit)                                                                                       \
    {                                                                                                                  \
        visit(#__VA_ARGS__, __VA_ARGS__);                                                                              \
    }                                                                                                                  \
    static constexpr std::string_view kRecordName = #Name
