#include "shop/offers/SpecialOffersController.h"

#include "game/GameController.h"
#include "server/legacy/Server.h"
#include "shop/iap/IapController.h"

SpecialOffersController::SpecialOffersController()
{
    if (Server::HasInstance())
        Server::Instance()->GetSpecialOffers([](bool success, const std::string& text) {
            if (GameController::HasInstance())
                if (const auto offers = GameController::Instance()->SpecialOffers())
                    offers->OnGotSpecialOffers(success, text);
        });
}

void SpecialOffersController::OnGotSpecialOffers(bool success, const std::string& /*text*/)
{
    if (success)
        Pending();
    if (IapController::HasInstance())
        IapController::Instance()->InitializePaymentSystem();
}
