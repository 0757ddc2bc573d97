/*
 * Keeps one picture with its texts and passes them to SharingManager when a button is pressed.
 * Derived windows join in through OnOpenWindow() and OnCloseWindow(); by default both share
 * answers and the escape button lead to the latter. SetData() belongs before OpenWindow(), whose
 * hook may show the stored data.
 */
#include "social/sharing/UIShareWindow.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "platform/Facebook.h"
#include "social/sharing/SharingManager.h"

using namespace engine;

ENGINE_TYPE(UIShareWindow, UIBaseWindow);

void UIShareWindow::Describe(TypeBuilder<UIShareWindow>& type)
{
    ENGINE_FIELDS(type, mainImage);
    ENGINE_METHODS(type, OnShareButtonAction, OnPostToFacebookButtonAction);
}

void UIShareWindow::SetData(const std::string& newTitle, const std::string& newSubject, const std::string& newBody,
                            const std::string& newPath, std::shared_ptr<Sprite> newTexture)
{
    title = newTitle;
    subject = newSubject;
    body = newBody;
    path = newPath;
    texture = std::move(newTexture);
}

void UIShareWindow::OpenWindow()
{
    UIBaseWindow::OpenWindow();
    OnOpenWindow();
}

void UIShareWindow::TryCloseWindowByEscapeButton()
{
    UIBaseWindow::TryCloseWindowByEscapeButton();
    OnCloseWindow();
}

void UIShareWindow::OnShareButtonAction()
{
    // The sheet can outlast the window, so the answer is dropped if the Ref no longer holds.
    const Ref<UIShareWindow> self(this);
    SharingManager::Instance()->Share(title, subject, body, path, [self] {
        if (self)
            self->OnShareCallback();
    });
}

void UIShareWindow::OnPostToFacebookButtonAction()
{
    const Ref<UIShareWindow> self(this);
    SharingManager::Instance()->PostToFaceBook(title, body, path, texture,
                                               [self](const platform::FacebookResult& result) {
                                                   if (self)
                                                       self->OnPostToFacebookCallback(result);
                                               });
}

void UIShareWindow::ShowTexture()
{
    if (!texture || !mainImage)
        return;
    // Changes a copy, because the caller may still hold `texture` and the Facebook post sends it.
    // At 100 pixels per unit a picture 500 pixels wide measures 5 units.
    const std::shared_ptr<Sprite> sprite = texture->Copy();
    sprite->pivot = Vec2(0.5f);
    sprite->pixelsPerUnit = 100;
    mainImage->SetSprite(sprite);
}
