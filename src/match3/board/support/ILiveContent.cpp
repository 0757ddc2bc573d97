/*
 * Registers clones in `all` and takes them out again, singly or together.
 */
#include "match3/board/support/ILiveContent.h"

namespace Dravik::GameCore {

void ILiveContent::Add(Ref<ILiveContent> clone)
{
    clone->Initialize();
    all.push_back(clone);
}

void ILiveContent::KillEverything()
{
    // Walks a copy, because `Kill` erases from `all` and would invalidate the loop's iterators.
    for (const Ref<ILiveContent>& content : std::vector(all))
        if (content)
            content->Kill();
    all.clear();
}

bool ILiveContent::EqualContent(Ref<ILiveContent> content) const
{
    // Content without an original equals nothing, not even itself.
    return _original && _original == content->_original;
}

void ILiveContent::Kill()
{
    std::erase(all, Ref(this));
    OnKill();
    engine::Destroy(Owner());
}

} // namespace Dravik::GameCore
