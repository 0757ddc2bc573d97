/*
 * Keeps one table from node type to menu group, filled by `File` and read by `Of`.
 */
#include "cutscenes/NodeGroupAttribute.h"

#include <map>

namespace {

std::map<std::type_index, std::string>& Groups()
{
    // Made on the first call, so static objects in other source files can file their groups
    // whatever order they are initialised in.
    static std::map<std::type_index, std::string> groups;
    return groups;
}

} // namespace

NodeGroupAttribute NodeGroupAttribute::File(std::type_index type, std::string groupName)
{
    // Copied here before the move below empties the argument; filing a type again replaces its
    // group.
    Groups()[type] = groupName;
    return NodeGroupAttribute(std::move(groupName));
}

std::string NodeGroupAttribute::Of(std::type_index type)
{
    // Uses `find`, since `operator[]` would add an empty group for each unknown type.
    const auto found = Groups().find(type);
    return found != Groups().end() ? found->second : std::string();
}
