// Other players of the game's server, for scripts of the clan: they join the player's clan, help its requests for
// lives and leave it again, each through the server's own requests.

#include <map>
#include <memory>

#include "engine/data/Json.h"
#include "gametool/Failure.h"
#include "gametool/ServerPlayer.h"
#include "gametool/script/Driver.h"
#include "gametool/script/Script.h"
#include "server/ConstantsNetwork.h"
#include "server/GameServer.h"
#include "social/KelpSocialController.h"
#include "social/profile/UIUserProfilePopup.h"
#include "ui/windows/UIMainController.h"

namespace gametool {
namespace {

using namespace engine;

/// The other players of a run by name; each logs in as a new player the first time that it is named.
std::map<std::string, std::unique_ptr<ServerPlayer>> others;

ServerPlayer& Other(const std::string& name)
{
    std::unique_ptr<ServerPlayer>& other = others[name];
    if (!other) {
        if (ConstantsNetwork::GetServerKeyBytes().empty())
            throw Failure("other players need the game's server: start the game first");
        other = std::make_unique<ServerPlayer>(ConstantsNetwork::GetBaseURL(), ConstantsNetwork::GetServerKeyBytes());
        if (other->tag.empty())
            throw Failure("the player {} cannot log in", name);
    }
    return *other;
}

std::string PlayersClan()
{
    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    const std::string clan = social ? social->MyClanTag().value_or("") : "";
    if (clan.empty())
        throw Failure("the player is in no clan");
    return clan;
}

void Expect(const Json& answer, const std::string& what)
{
    if (answer["status"].AsString() != "ok")
        throw Failure("the server refused {}: {}", what, answer.Dump());
}

/// The timestamp of the player's newest request for lives in the clan's chat.
std::string NewestRequest(const ServerPlayer& other, const std::string& clan)
{
    const std::string me = GameServer::Instance().GetUserTag();
    std::string timestamp;
    const Json chat = other.Send("social.requestclanchatmsg", Json::Object({{"clantag", clan}}));
    for (const Json& line : chat["data"]["arrclanchatmsg"].Items())
        if (const std::string text = line["msgcontent"].AsString();
            text.find("usertag@;" + me + "@@") != std::string::npos && text.find("@@type@;1@@") != std::string::npos)
            timestamp = line["timestamp"].AsString();
    if (timestamp.empty())
        throw Failure("the player has asked the clan for no lives");
    return timestamp;
}

void RunOtherPlayer(Arguments& arguments)
{
    const std::string name = arguments.Word();
    const std::string action = arguments.Word();
    if (action != "join" && action != "help" && action != "leave" && action != "profile")
        throw Failure("another player can join, help, leave or show its profile, not '{}'", action);
    ServerPlayer& other = Other(name);
    if (action == "profile") {
        // Nothing in the game opens another player's profile yet; scripts reach it, as the gallery does.
        const auto popup = UIMainController::Instance()->GetWindow<UIUserProfilePopup>(UIUserProfilePopup::NameId);
        popup->SetData(other.tag, false);
        popup->OpenPopup();
        return Step();
    }
    const std::string clan = PlayersClan();
    if (action == "help")
        Expect(other.Send("social.postclansendlife", Json::Object({{"clantag", clan},
                                                                   {"receivertag", GameServer::Instance().GetUserTag()},
                                                                   {"timestamp", NewestRequest(other, clan)}})),
               "the help");
    else
        Expect(other.Send("social.clanjoinleft",
                          Json::Object({{"usertag", other.tag}, {"clantag", clan}, {"join", action == "join"}})),
               action == "join" ? "the joining" : "the leaving");
    fmt::print("player {} ({}) {}s\n", name, other.tag, action);
    Step();
}

const Registered<ScriptCommand> commands{
    {"player", "NAME join|help|leave|profile",
     "Another player of the game's server, who logs in the first time that NAME is used: joins the player's clan, "
     "sends a life for the player's newest request for lives there, leaves the clan, or has the player open its "
     "profile.",
     RunOtherPlayer},
};

} // namespace
} // namespace gametool
