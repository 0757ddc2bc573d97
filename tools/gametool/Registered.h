#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>

namespace gametool {

/// The entries of one kind, by `name`. A file adds its own by defining a `const Registered<Kind>` with them.
template <class Entry>
class Registered {
public:
    Registered(std::initializer_list<Entry> entries)
    {
        for (const Entry& entry : entries)
            if (!Table().emplace(entry.name, entry).second)
                throw std::logic_error("'" + entry.name + "' is registered twice");
    }

    static const std::map<std::string, Entry>& All() { return Table(); }

    static const Entry* Find(const std::string& name)
    {
        const auto found = Table().find(name);
        return found == Table().end() ? nullptr : &found->second;
    }

private:
    static std::map<std::string, Entry>& Table()
    {
        static std::map<std::string, Entry> table;
        return table;
    }
};

} // namespace gametool
