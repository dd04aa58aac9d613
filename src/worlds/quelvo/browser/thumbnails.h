/*
 * Declares the picture tiles of the video menu: a base that handles picture, waiting figure, badge
 * and clicks, and variants for channels, episodes and fixed entries. A variant passes its record
 * to ShowEntry and overrides OnSelectionButtonClicked to publish it. The badge exists only while
 * the tile is enabled, whereas the new flag outlives disabling.
 */
#pragma once

#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "framework/modular/game_event.h"
#include "framework/modular/list_variables.h"
#include "framework/modular/variables.h"
#include "worlds/quelvo/catalogue/catalogue_assets.h"

namespace QUELVO {

/// A picture tile of the video menu, with a badge while its content is new.
class ThumbnailQuelvo : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ThumbnailQuelvo>& type);

    void UpdateIsNewGroup(bool isNew);
    void SetThumbnailToDefault();

    Engine::Ref<Engine::RawImage> thumbnailRawImage;
    Engine::Ref<Engine::Button> selectionButton;
    Engine::AssetRef<QY::Modular::StringListVariable> newGroupTemplates;  ///< resource paths of badges
    // While this is false, clicks are dropped before they reach OnSelectionButtonClicked. It may
    // be left empty.
    Engine::AssetRef<QY::Modular::BoolVariable> allowClick;
    // Shown while a picture loads. It may be left empty, and the tile then simply shows its
    // default texture.
    Engine::Ref<Engine::Image> m_waitingOzzimar;
    Engine::AssetRef<Engine::Texture> m_defaultTexture;  ///< none: what the picture shows at first

protected:
    /// Takes the picture and the badge of an entry. A load for an earlier one is dropped.
    void ShowEntry(const CatalogueEntry& entry);
    // Does nothing by default, so a variant that doesn't override it, such as ThumbnailForOthers,
    // ignores the click here.
    virtual void OnSelectionButtonClicked() {}

private:
    void Wake() override;
    // Makes the badge again from the stored flag, since OnDisable destroys it but leaves the flag
    // alone.
    void OnEnable() override { UpdateIsNewGroup(m_isNew); }
    void OnDisable() override { UpdateIsNewGroup(false); }
    Engine::Task<> UpdateThumbnailAsyncInternal(std::string thumbnailUrl, bool isLocal);
    void ShowWaitingFigure();
    void FadeWaitingFigure();
    void CreateBadge();

    bool m_isNew = false;
    Engine::Ref<Engine::SceneObject> m_newGroupInst;
    // The load in progress. It is kept so that it can be stopped when the tile gets another entry
    // or goes back to the default.
    Engine::RoutineHandle m_load;
};

class ThumbnailForChannel : public ThumbnailQuelvo {
public:
    static void Describe(Engine::Type<ThumbnailForChannel>& type);

    const VideoChannelData& ChannelData() const { return m_channelData; }
    void SetChannelData(const VideoChannelData& channel);

    Engine::Ref<Engine::Text> titleText;
    // Receives a copy of the channel on a click. It is written without a null test, hence
    // required.
    Engine::AssetRef<VideoChannelDataScriptable> selectedChannel;
    Engine::AssetRef<QY::Modular::GameEvent> m_openChannelAction;  ///< given by the browser

private:
    void Start() override;
    void OnSelectionButtonClicked() override;
    void UpdateTitle();

    VideoChannelData m_channelData;
};

class ThumbnailForEpisode : public ThumbnailQuelvo {
public:
    static void Describe(Engine::Type<ThumbnailForEpisode>& type);

    const std::optional<VideoSelector>& VideoData() const { return m_videoData; }
    void SetVideoData(std::optional<VideoSelector> video);
    void SetFeedbackToSelected(bool selected);

    Engine::AssetRef<VideoDataScriptable> selectedVideo;
    Engine::AssetRef<QY::Modular::GameEvent> m_onClickAction;
    Engine::Ref<Engine::Image> m_outlineImage;
    // Starts out white, which is also the colour of an unselected outline, so selection becomes
    // visible only once another colour is set.
    Engine::Color m_selectedColor{1, 1, 1, 1};

private:
    void OnSelectionButtonClicked() override;

    // Empty for a tile that has no episode to show.
    std::optional<VideoSelector> m_videoData;
};

/// A fixed tile among the channels.
class ThumbnailForOthers : public ThumbnailQuelvo {
public:
    enum class ThumbnailType { otherGames, musics, tanzor };

    static void Describe(Engine::Type<ThumbnailForOthers>& type);

    ThumbnailType thumbailType = ThumbnailType::otherGames;
};

}  // namespace QUELVO
