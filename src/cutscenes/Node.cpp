/*
 * Clones a stored node through the engine's codecs, then sets the name on the copy in a separate
 * step.
 */
#include "cutscenes/Node.h"

#include "engine/reflect/Describe.h"

using namespace engine;

ENGINE_TYPE(Node, Resource);

Asset<Node> Node::Clone() const
{
    const auto [type, whole] = codecs::WholeOf(*this);
    const auto copy = std::static_pointer_cast<Node>(codecs::CopyShared(TypeOf<Node>(), *type, whole, RefMap()));
    copy->SetName(Name());
    return copy;
}
