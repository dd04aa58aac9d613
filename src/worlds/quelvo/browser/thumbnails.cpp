/*
 * Shows a catalogue entry as a picture tile: default texture first, then the loaded picture, with
 * a pulsing figure while waiting and a badge while the entry is new. The setters of the channel
 * and episode tiles skip data equal to what they hold and otherwise go through ShowEntry, which
 * stops the earlier load before it starts another. A click writes the tile's data into a shared
 * asset and then raises an event, so listeners find the new choice there.
 */
#include "worlds/quelvo/browser/thumbnails.h"

#include "engine/assets/assets.h"
#include "engine/math/random.h"
#include "engine/text/localization.h"
#include "framework/core/constants.h"
#include "worlds/quelvo/catalogue/videos_catalogue_data_downloader.h"

using namespace Engine;

namespace QUELVO {
namespace {

// Folder for cached pictures; channel and episode tiles both pass it.
constexpr char kChannelThumbnailLocalDir[] = "ch";
constexpr float kWaitingPulseScale = 0.75f, kWaitingPulseSeconds = 0.5f, kWaitingFadeSeconds = 0.4f;
constexpr float kBadgePulseScale = 1.33f, kBadgePulseSeconds = 0.2f, kBadgeRestSeconds = 4;

// Pulses the badge's first child, or the badge itself if it has none. A figure at scale 1 swells
// to 1.33 and back, then rests for four seconds, over and over.
void PulseBadge(Transform& badge) {
    const Ref<Transform> figure = badge.ChildCount() > 0 ? badge.Child(0) : Ref<Transform>(&badge);
    const Vec3 swollen = figure->LocalScale() * kBadgePulseScale;
    Tweens::NewSequence(figure)
        .Append(Tweens::Scale(figure, swollen, kBadgePulseSeconds).Easing(Ease::InOutSine).PingPong(2))
        .Wait(kBadgeRestSeconds)
        .Loops(kForever);
}

}  // namespace

// The fields not marked as required may be empty, and the code tests each of them before use. The
// picture and the button are used without a test.
void ThumbnailQuelvo::Describe(Type<ThumbnailQuelvo>& type) {
    using Self = ThumbnailQuelvo;
    type.Field("thumbnailRawImage", &Self::thumbnailRawImage).Required();
    type.Field("selectionButton", &Self::selectionButton).Required();
    type.Field("newGroupTemplates", &Self::newGroupTemplates);
    type.Field("allowClick", &Self::allowClick);
    type.Field("m_waitingOzzimar", &Self::m_waitingOzzimar);
    type.Field("m_defaultTexture", &Self::m_defaultTexture);
}

void ThumbnailQuelvo::Wake() {
    if (!m_defaultTexture) m_defaultTexture = thumbnailRawImage->texture;
    // An entry may have been given before the tile first woke; its load is then still running and
    // needs the figure to stay visible.
    if (m_waitingOzzimar && !m_load.IsRunning()) m_waitingOzzimar->SetActive(false);
    selectionButton->onClick.Add(this, [this] {
        // Tested at the moment of the click, so a change of the variable takes effect at once.
        // Without a variable, clicks pass.
        if (!allowClick || allowClick->IsTrue()) OnSelectionButtonClicked();
    });
}

void ThumbnailQuelvo::SetThumbnailToDefault() {
    // Must come first: a load left running would later put its picture over the default one.
    m_load.Stop();
    // It may be given an entry before it has ever been active.
    if (!m_defaultTexture) m_defaultTexture = thumbnailRawImage->texture;
    thumbnailRawImage->texture = m_defaultTexture;
}

void ThumbnailQuelvo::ShowEntry(const CatalogueEntry& entry) {
    m_isNew = entry.is_new;
    // An inactive tile gets no badge yet. The flag is already stored, so OnEnable can make the
    // badge later.
    UpdateIsNewGroup(m_isNew && ActiveInHierarchy());
    SetThumbnailToDefault();
    m_load = StartTask(UpdateThumbnailAsyncInternal(entry.thumbnail_url, entry.is_local_thumbnail));
}

Task<> ThumbnailQuelvo::UpdateThumbnailAsyncInternal(std::string thumbnailUrl, bool isLocal) {
    if (m_waitingOzzimar) ShowWaitingFigure();
    const AssetRef<Texture> picture =
        co_await VideosCatalogueDataDownloader::GetTexture2DAsync(thumbnailUrl, kChannelThumbnailLocalDir, isLocal);
    // Runs whether or not a picture came. After a failed load the default texture, set before the
    // load began, stays.
    if (m_waitingOzzimar) FadeWaitingFigure();
    if (picture) thumbnailRawImage->texture = picture;
}

void ThumbnailQuelvo::ShowWaitingFigure() {
    // A fade left from the previous load would, on completing, switch the figure off in the middle
    // of this one.
    Tweens::Kill(&m_waitingOzzimar->Owner());
    m_waitingOzzimar->color = QY::Constants::Colors::White;
    m_waitingOzzimar->GetTransform().SetLocalScale(1);
    m_waitingOzzimar->SetActive(true);
    Tweens::Scale(m_waitingOzzimar, kWaitingPulseScale, kWaitingPulseSeconds).Easing(Ease::InOutSine).PingPong();
}

void ThumbnailQuelvo::FadeWaitingFigure() {
    // When the fade ends, the figure is switched off, its pulse is killed, and its colour is
    // restored from transparent.
    Tweens::Fade(m_waitingOzzimar, 0, kWaitingFadeSeconds).Easing(Ease::InSine).OnComplete(this, [this] {
        m_waitingOzzimar->SetActive(false);
        Tweens::Kill(&m_waitingOzzimar->GetTransform());
        m_waitingOzzimar->color = QY::Constants::Colors::White;
    });
}

// Repeated calls with the same value change nothing, so badges don't pile up. The reference is
// cleared as the badge is destroyed, which lets a later call make another.
void ThumbnailQuelvo::UpdateIsNewGroup(bool isNew) {
    if (isNew && !m_newGroupInst) CreateBadge();
    if (!isNew && m_newGroupInst) Destroy(std::exchange(m_newGroupInst, nullptr));
}

void ThumbnailQuelvo::CreateBadge() {
    if (!newGroupTemplates || newGroupTemplates->Count() == 0) return;
    // Picked afresh for each new badge, so a tile may show a different one after it is disabled
    // and enabled. With no list, an empty list or a path that finds nothing, the tile goes
    // without.
    const std::string path = newGroupTemplates->GetValue(Random::Range(0, newGroupTemplates->Count()));
    const AssetRef<Template> badge = Assets::FindResource<Template>(path);
    if (!badge) return;
    m_newGroupInst = Instantiate(badge, {.parent = GetTransform()});
    RectTransform::Of(*m_newGroupInst)->Stretch();
    PulseBadge(m_newGroupInst->GetTransform());
}

void ThumbnailForChannel::Describe(Type<ThumbnailForChannel>& type) {
    type.Base<ThumbnailQuelvo>();
    type.Field("titleText", &ThumbnailForChannel::titleText);
    type.Field("selectedChannel", &ThumbnailForChannel::selectedChannel).Required();
}
ENGINE_REGISTER(ThumbnailForChannel);

// The title depends on the current language, so it has to be set again when that changes, even
// though the channel data does not.
void ThumbnailForChannel::Start() { Localization::Register({this, &ThumbnailForChannel::UpdateTitle}); }

void ThumbnailForChannel::SetChannelData(const VideoChannelData& channel) {
    // Compares the whole record, episodes and new flag included. Handing over an unchanged channel
    // therefore doesn't restart its picture load.
    if (channel == m_channelData) return;
    m_channelData = channel;
    ShowEntry(channel);
    UpdateTitle();
}

void ThumbnailForChannel::UpdateTitle() {
    // Without titles the text is left as it is, so GetLocalizedTitle isn't asked and its numbered
    // substitute isn't shown here.
    if (titleText && !m_channelData.titles.empty()) titleText->SetText(m_channelData.GetLocalizedTitle());
}

void ThumbnailForChannel::OnSelectionButtonClicked() {
    selectedChannel->ChannelData = m_channelData;
    if (m_openChannelAction) m_openChannelAction->Raise();
}

void ThumbnailForEpisode::Describe(Type<ThumbnailForEpisode>& type) {
    using Self = ThumbnailForEpisode;
    type.Base<ThumbnailQuelvo>();
    type.Field("selectedVideo", &Self::selectedVideo);
    type.Field("m_onClickAction", &Self::m_onClickAction);
    type.Field("m_outlineImage", &Self::m_outlineImage);
    type.Field("m_selectedColor", &Self::m_selectedColor);
}
ENGINE_REGISTER(ThumbnailForEpisode);

void ThumbnailForEpisode::SetVideoData(std::optional<VideoSelector> video) {
    // The place in the channel is part of the comparison: the same episode moved from place 2 to
    // place 0 counts as a change.
    if (video == m_videoData) return;
    m_videoData = std::move(video);
    // No video means no load: the earlier one is stopped and the default texture comes back.
    m_videoData ? ShowEntry(*m_videoData) : SetThumbnailToDefault();
}

void ThumbnailForEpisode::SetFeedbackToSelected(bool selected) {
    if (m_outlineImage) m_outlineImage->color = selected ? m_selectedColor : QY::Constants::Colors::White;
}

void ThumbnailForEpisode::OnSelectionButtonClicked() {
    if (selectedVideo) selectedVideo->videoData = m_videoData;
    if (m_onClickAction) m_onClickAction->Raise();
}

void ThumbnailForOthers::Describe(Type<ThumbnailForOthers>& type) {
    type.Base<ThumbnailQuelvo>();
    type.Field("thumbailType", &ThumbnailForOthers::thumbailType);
}
ENGINE_REGISTER(ThumbnailForOthers);

}  // namespace QUELVO
