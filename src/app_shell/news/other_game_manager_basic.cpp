/*
 * Fills a panel with cards for other games, one after another. InitializeOtherGames remembers the
 * panel and starts DownloadBoard, which reads each list into a listing, passes over those not to
 * be shown and awaits GenerateCard. That downloads the card's pictures, and PlaceCard hands the
 * card to the panel. The panel may vanish during a wait, so `m_container` is tested again before
 * the routines go on with it.
 */
#include "app_shell/news/other_game_manager_basic.h"

#include "app_shell/news/other_game_container_basic.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/device/device.h"
#include "engine/net/url.h"
#include "engine/text/text.h"
#include "framework/analytics/ga_manager.h"
#include "framework/content/www_utility.h"
#include "framework/core/logger.h"
#include "framework/input/screen_info.h"

using namespace Engine;

namespace QY {
namespace {

/// A picture that cannot be had leaves the image as it is. The board may name no file of this device.
Routine DownloadInto(Ref<RawImage> image, std::string url, PictureLimits limits = kDownloadedPicture) {
    if (!image || !IsWebUrl(url)) co_return;
    Functions::WWWUtility::FileRequest request(url, limits);
    co_await request.Send();
    if (!image || !request.Picture()) co_return;
    image->texture = request.Picture();
    image->SetEnabled(true);
}

/// Shows the middle of a picture of another shape, rather than stretch it.
void CropToFit(RawImage& image) {
    if (!image.texture) return;
    const Vec2 ratios = image.LocalRect().Size() / image.texture->Size();
    // An image of 200 x 100 and a picture of 100 x 100 give ratios 2 and 1; divided by 2, they
    // show the full width and the middle half of the height.
    image.uvRect = Rect::FromCenter({0.5f, 0.5f}, ratios / std::max(ratios.x, ratios.y));
}

void OpenStoreForItem(const OtherGameListing& game) {
    GAManager::LogOtherGamesClick(game.identifier);
    UIManager::OpenStore(game.storeLink, true, game.identifier, false);
}

}  // namespace

void OtherGameManagerBasic::Describe(Type<OtherGameManagerBasic>& type) {
    type.Field("ApplicationPrefix", &OtherGameManagerBasic::ApplicationPrefix);
    type.Field("OtherGameTemplate", &OtherGameManagerBasic::OtherGameTemplate).Required();
    type.Field("OtherGameTextTemplate", &OtherGameManagerBasic::OtherGameTextTemplate).Required();
}
ENGINE_REGISTER(OtherGameManagerBasic);

void OtherGameManagerBasic::InitializeOtherGames(Ref<OtherGameContainerBasic> container, bool forceDownload) {
    Trace("Network", "initialize other games called");
    m_container = container;
    m_cards.clear();
    // A forced call never reaches the exchange, so it leaves `m_firstRun` as it was.
    if (!forceDownload && !std::exchange(m_firstRun, false)) return;
    if (!CardBoard::IsConfigured() || !Device::IsNetworkReachable()) {
        return Trace("Network", "The other games' download did not start");
    }
    // Two reads at once would both add cards to the panel and to `m_cards`.
    m_download.Stop();
    m_download = StartRoutine(DownloadBoard());
}

void OtherGameManagerBasic::SetOnOtherGameInstancied(const Callback<Card>& callback) {
    if (!callback) return;
    // The list is emptied before the first call, so a callback that changes `m_cards` does not
    // disturb this loop. The callback is not kept for later cards.
    for (const Card& card : std::exchange(m_cards, {})) callback(card);
}

Routine OtherGameManagerBasic::DownloadBoard() {
    const std::optional<std::vector<CardBoard::Item>> lists = co_await CardBoard::Lists();
    if (!lists) co_return;

    OtherGameListing::Context context{.applicationPrefix = ApplicationPrefix};
    for (const CardBoard::Item& list : *lists) {
        // Worked out anew for each list: the texts stay wanted until one game has given both.
        context.wantsFeaturedTexts = !HasFeaturedTexts();
        const std::optional<OtherGameListing> game = co_await OtherGameListing::Read(list, context);
        if (!game || !m_container) co_return;
        if (!game->IsToBeShown()) continue;

        // The first shown game with an icon settles it; later lists then ignore their icon card,
        // even one without a picture.
        if (!game->iconUrl.empty()) context.wantsIcon = false;
        if (context.wantsFeaturedTexts) {
            m_featuredTitle = game->featuredTitle;
            m_featuredDescription = game->featuredDescription;
        }
        co_await GenerateCard(*game);
    }
    if (m_container) m_container->OrderGridLayout();
}

Routine OtherGameManagerBasic::GenerateCard(OtherGameListing game) {
    if (game.isNew && m_container->newGroup) m_container->newGroup->SetActive(true);
    StartRoutine(DownloadInto(m_container->otherGamesIcon, game.iconUrl, kDownloadedIcon));

    const Card card = Instantiate(OtherGameTemplate, {.parent = GetTransform()});
    card->SetActive(false);
    const Ref<Transform> holder = card->GetTransform().Child(0);
    // The search must include inactive objects, as the card has just been switched off. The lambda
    // holds its own copy of the game, since this routine may be over when the tap comes.
    holder->GetComponentInChildren<Button>(Inactive::Include)->onClick.Add(this, [game] { OpenStoreForItem(game); });
    co_await DownloadInto(holder->GetComponent<RawImage>(), game.thumbnailUrl);
    CropToFit(*holder->GetComponent<RawImage>());
    co_await DownloadInto(holder->Child(0)->GetComponent<RawImage>(), game.titleUrl);
    // Without a panel the card would stay behind under the manager, its parent.
    m_container ? PlaceCard(card) : Destroy(card);
}

/// A game that stands alone on a tablet has room for a few words beside it.
void OtherGameManagerBasic::PlaceCard(Card card) {
    m_cards.push_back(card);
    // The text card goes before the new card comes, so it never stands between two games: the
    // first game gives card and text, the second leaves two cards.
    DestroyImmediate(m_featuredCard);
    m_container->AddCard(*card);
    if (m_cards.size() > 1 || !Functions::ScreenInfo::IsTablet() || !HasFeaturedTexts()) return;

    m_featuredCard = Instantiate(OtherGameTextTemplate);
    const Ref<Transform> holder = m_featuredCard->GetTransform().Child(0);
    holder->FindChild("Title")->GetComponent<Text>()->SetText(m_featuredTitle);
    holder->FindChild("Description")->GetComponent<Text>()->SetText(m_featuredDescription);
    m_container->AddCard(*m_featuredCard);
}

}  // namespace QY
