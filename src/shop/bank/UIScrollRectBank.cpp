#include "shop/bank/UIScrollRectBank.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "shop/bank/ProductContainers.h"
#include "shop/bank/UIBankShopPopup.h"

#include <cmath>

ENGINE_TYPE(UIScrollRectBank, UIScrollRect);

void UIScrollRectBank::Describe(TypeBuilder<UIScrollRectBank>& type)
{
    ENGINE_FIELDS(type, bank, tabs, color, frame);
    // The tab buttons turn the strip to their pages.
    type.Method("SetLast", &UIScrollRectBank::SetLast).Method("SetSecondFromEnd", &UIScrollRectBank::SetSecondFromEnd);
}

void UIScrollRectBank::Init()
{
    UIScrollRect::Init();
    if (frame)
        frame->SetActive(size > 0);
    if (bank)
        bank->UpdateTabs();
}

void UIScrollRectBank::RebuildActiveTabs(bool offers, bool packs, bool coins)
{
    activeTabs.clear();
    const auto tab = [this](size_t i) { return i < tabs.size() ? tabs[i] : Ref<engine::Image>(); };
    if (offers && tab(2))
        activeTabs.push_back(tab(2));
    if (packs && tab(1))
        activeTabs.push_back(tab(1));
    if (coins && tab(0))
        activeTabs.push_back(tab(0));
}

bool UIScrollRectBank::Moving() const
{
    return std::abs(velocity) > 1e-4f || std::abs(delta - tabWidth * static_cast<float>(current)) > 0.5f;
}

void UIScrollRectBank::Update()
{
    UIScrollRect::Update();
    // A jump to a page counts as a move too.
    if (movement || Moving())
        ShadeTabs();
}

void UIScrollRectBank::ShadeTabs()
{
    // How far the strip stands from its first page, in pages; it runs negative as the pages turn.
    const float floatValue = tabWidth > 0 ? -delta / tabWidth : 0;
    const bool packs = bank && bank->packsContainer && bank->packsContainer->Count() > 0;
    const int b = packs ? size - 1 : size;
    for (size_t i = 0; i < activeTabs.size(); ++i) {
        float alpha = 0;
        const float index = static_cast<float>(i);
        if (b <= 1)
            alpha = 1 - std::abs(floatValue + index);
        else if (i == 0 && -floatValue < static_cast<float>(b - 2))
            alpha = 1;
        else
            alpha = 1 - std::abs(floatValue + static_cast<float>(b) + index - 2);
        Color shade = color;
        shade.a = std::clamp(alpha, 0.f, 1.f);
        if (activeTabs[i])
            activeTabs[i]->color = shade;
    }
}

void UIScrollRectBank::UpdateTabs(Ref<UIScrollRectBank> strip, Ref<UIPacksContainer> packsContainer,
                                  Ref<engine::Button> offersTabButton, Ref<engine::Button> packsTabButton,
                                  Ref<engine::Button> coinsTabButton)
{
    const int size = strip ? strip->GetSize() : 0;
    const bool packs = packsContainer && packsContainer->Count() >= 1;
    const bool offers = (packs ? 2 : 1) < size;
    if (offersTabButton)
        offersTabButton->Owner()->SetActive(offers);
    if (packsTabButton)
        packsTabButton->Owner()->SetActive(packs);
    if (coinsTabButton)
        coinsTabButton->Owner()->SetActive(size > 1);
    if (!strip)
        return;
    strip->RebuildActiveTabs(offers, packs, size > 1);
    strip->ShadeTabs();
}
