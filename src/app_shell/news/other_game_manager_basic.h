#pragma once

#include "app_shell/news/other_game_listing.h"
#include "framework/core/singleton.h"

namespace QY {

class OtherGameContainerBasic;

/// Reads the maker's other games from the card board, and makes a card for each in the panel that asked.
class OtherGameManagerBasic : public Singleton<OtherGameManagerBasic> {
public:
    using Card = Engine::Ref<Engine::SceneObject>;

    static void Describe(Engine::Type<OtherGameManagerBasic>& type);

    /// Without `forceDownload`, the board is read only once in a run.
    void InitializeOtherGames(Engine::Ref<OtherGameContainerBasic> container, bool forceDownload);
    /// Hands over the cards made so far, and forgets them.
    void SetOnOtherGameInstancied(const Engine::Callback<Card>& callback);
    const std::vector<Card>& GeneratedCards() const { return m_cards; }

    /// What stands before the store link in an attachment.
    std::string ApplicationPrefix;
    /// Its first child shows the picture and is the button; the first child of that shows the title.
    Engine::AssetRef<Engine::Template> OtherGameTemplate;
    /// With texts named "Title" and "Description".
    Engine::AssetRef<Engine::Template> OtherGameTextTemplate;

private:
    Engine::Routine DownloadBoard();
    Engine::Routine GenerateCard(OtherGameListing game);
    void PlaceCard(Card card);
    bool HasFeaturedTexts() const { return !m_featuredTitle.empty() && !m_featuredDescription.empty(); }

    Engine::Ref<OtherGameContainerBasic> m_container;
    Engine::RoutineHandle m_download;
    std::vector<Card> m_cards;
    Card m_featuredCard;
    std::string m_featuredTitle, m_featuredDescription;
    bool m_firstRun = true;
};

}  // namespace QY
