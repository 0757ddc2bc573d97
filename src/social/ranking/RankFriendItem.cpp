/*
 * Fills one row of a friend ranking and finds its picture. SetData keeps the name and address that
 * TryLoadPlayerIcon later reads, so it has to run first. The picture is looked for in the avatar
 * cache, then in a kept file, and then on the network through GetUserImage, which runs as a
 * routine of its own. Pictures from the file or the network pass through ShowPicture, which also
 * puts them in the cache under the full name.
 */
#include "social/ranking/RankFriendItem.h"

#include "engine/graphics/Sprite.h"
#include "engine/net/HttpRequest.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "server/facebook/FacebookActions.h"
#include "social/ranking/RankRowParts.h"

using namespace engine;

namespace {

constexpr int LongName = 7;
constexpr int FirstMedals = 3;
constexpr double DownloadPause = 0.3;
constexpr double StallSeconds = 30;
// A stall counts only after more frames than this, so one very long frame is not taken for a dead
// download.
constexpr int MinStalledFrames = 5;
/// A downloaded picture shows its 100 by 100 corner.
constexpr int PictureSide = 100;

// Counts letters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so
// the cut falls between characters. The search stops at the eighth letter, so a ten-letter name
// keeps its first seven and gets three dots.
std::string Shortened(const std::string& name)
{
    int letters = 0;
    const auto end =
        std::ranges::find_if(name, [&](char byte) { return (byte & 0xc0) != 0x80 && ++letters > LongName; });
    return letters < LongName ? name : std::string(name.begin(), end) + "...";
}

} // namespace

ENGINE_TYPE(RankFriendItem, Component);

void RankFriendItem::Describe(TypeBuilder<RankFriendItem>& type)
{
    ENGINE_FIELDS(type, isMe);
    ENGINE_REQUIRED(type, isMeMark, bgImg, rankTextPanel, rankText, rankLogoPanel, rankLogo, itemBg, score, playerIcon,
                    userNick, itemOutline);
    ENGINE_FIELDS(type, bgSprite, rankLogoSprite, itemSprite, scoreTextColor, nameTextColor);
}

// The lists are read with at(), which throws for a missing entry, so bgSprite and both colour
// lists need three entries and itemSprite needs two.
void RankFriendItem::SetData(int rank, const std::string& name, int points, const std::string& picture, bool isMine)
{
    url = picture;
    EnableItemOutline(false);
    SetRank(rank);
    if (rank > FirstMedals)
        itemBg->SetSprite(itemSprite.at(1));
    score->SetNumber(points);
    userNick->SetText(Shortened(name));
    fbName = name;
    isMeMark->SetActive(isMine);
    // Runs after the rank's frame was chosen, so the player's own frame replaces the one set for a
    // place below the medals.
    if (isMine) {
        SetBgDiff(Player);
        itemBg->SetSprite(itemSprite.at(0));
    } else {
        SetBgDiff(rank == 1 ? Leader : Other);
    }
}

void RankFriendItem::SetRank(int rank)
{
    // Rank 1 takes logo 0 and rank 3 takes logo 2. A rank of 0 would count as a medal and ask for
    // entry -1, which throws.
    const bool medal = rank <= FirstMedals;
    rankLogoPanel->SetActive(medal);
    rankTextPanel->SetActive(!medal);
    if (medal)
        rankLogo->SetSprite(rankLogoSprite.at(rank - 1));
    else
        rankText->SetText(std::to_string(rank));
}

void RankFriendItem::SetBgDiff(int index)
{
    bgImg->SetSprite(bgSprite.at(index));
    score->color = scoreTextColor.at(index);
    userNick->color = rankText->color = nameTextColor.at(index);
}

// Stops at the first source that has the picture. With no cached picture, no kept file and an
// empty address, the icon stays as it was.
Routine RankFriendItem::TryLoadPlayerIcon()
{
    if (const FacebookActions::Picture cached = FacebookActions::LoadFriendIconFormCache(fbName)) {
        playerIcon->SetSprite(cached);
        co_return;
    }
    if (!isMe && !fbName.empty() && TryGetImageFromLocal(fbName))
        co_return;
    if (!url.empty())
        StartRoutine(GetUserImage(url));
}

// An absent file, an empty one and bytes that give no sprite all return false, which lets the
// caller go on to the network.
bool RankFriendItem::TryGetImageFromLocal(const std::string& imageName)
{
    const std::optional<std::string> bytes = GameController::LoadImage(imageName);
    if (!bytes || bytes->empty())
        return false;
    const std::shared_ptr<Sprite> picture = Sprite::FromBytes(*bytes);
    if (!picture)
        return false;
    ShowPicture(picture);
    return true;
}

void RankFriendItem::ShowPicture(const std::shared_ptr<Sprite>& picture)
{
    playerIcon->SetSprite(picture);
    FacebookActions::AddUserImageIntoCatche(fbName, picture, false);
}

// The address is taken by value because the routine outlives the call that started it and a
// reference could dangle across the waits.
Routine RankFriendItem::GetUserImage(std::string fbavatarurl)
{
    Log("fbavatarurl {}", fbavatarurl);
    // Addresses come from other players' profiles, so only pictures of the web are fetched.
    if (!RankRowParts::IsWebAddress(fbavatarurl)) {
        Log("fbavatarurl Error: {}", "not a web address");
        co_return;
    }
    const HttpRequest request = HttpRequest::Get(fbavatarurl).Send();
    bool timedOut = false;
    co_await Seconds(DownloadPause);
    // A download that stops moving for half a minute is given up.
    while (!request.IsDone()) {
        // Each round notes the byte count and waits up to 30 seconds. If 40 KB became 55 KB
        // meanwhile, a new round starts with a new deadline, so a slow download may take much
        // longer than 30 seconds in total.
        const std::int64_t before = request.DownloadedBytes();
        const double deadline = Time::UnscaledNow() + StallSeconds;
        int frames = 0;
        co_await Until([request, deadline, &frames] {
            ++frames;
            return request.IsDone() || Time::UnscaledNow() >= deadline;
        });
        // All three conditions are needed. If the game froze for a minute, the deadline has passed
        // after one or two frames, and the download gets another round.
        if (!request.IsDone() && request.DownloadedBytes() == before && frames > MinStalledFrames) {
            timedOut = true;
            request.Abort();
            break;
        }
    }
    co_await EndOfFrame();
    co_await Seconds(DownloadPause);
    if (timedOut || request.Failed() || request.Status() == 404 || request.Status() == 403) {
        Log("fbavatarurl Error: {}", timedOut ? std::string("the download stalled") : request.Error());
        co_return;
    }
    if (request.Status() == 0)
        co_await NextFrame();
    Log("fbavatarurl req ok");
    const std::string bytes = request.Body();
    // The row and the cache get the cropped corner, while the file gets the bytes as they were
    // downloaded.
    if (const Asset<Sprite> picture = RankRowParts::PictureCorner(bytes, PictureSide)) {
        ShowPicture(picture);
        if (!isMe)
            GameController::Instance()->SaveImage(fbName + ".png", bytes);
    } else {
        Log("fb texture is NUll ");
    }
    Log("fbavatarurl 3 ");
}
