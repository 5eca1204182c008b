#include "shopfloor/touch/UIAssetsHolder.h"

namespace foil
{

// The last request of a frame wins.
void UIAssetsHolder::Show(Object& group, SequenceHandle& hiding)
{
    hiding.Stop();
    group.SetActive(true);
}

void UIAssetsHolder::HideAfterFrame(Object& group, SequenceHandle& hiding)
{
    hiding.Stop();
    hiding = Run(DeactovateButton(group));
}

Sequence UIAssetsHolder::DeactovateButton(Ref<Object> group)
{
    co_await EndOfFrame();
    group->SetActive(false);
}

} // namespace foil
