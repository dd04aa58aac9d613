#pragma once

#include "app_shell/news/news_element.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"

/// Shows one news item. It holds its picture only while the parents' area is open.
class NewsUIElement : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<NewsUIElement>& type);

    void Init(NewsElement item);
    void DownloadAndAssignTexture();

    Engine::Ref<Engine::Text> titleText, subtitleText;
    Engine::Ref<Engine::RawImage> rawImage;
    Engine::Ref<Engine::SceneObject> waitingOzzimar;
    Engine::Ref<Engine::Button> bigButton, smallButton;  ///< either may be left out
    /// This view shows the featured item: the first of the list with a trailer.
    bool isFirstElement = false;

private:
    void OnLocalize();
    void SetupButton(Engine::Ref<Engine::Button> button, const NewsElement::NewsButton& data);
    void AssignTexture(Engine::AssetRef<Engine::Texture> picture);
    void OnThumbnailFailed();
    void SetWaiting(bool waiting);
    void UnloadDataOnClosingPanel();

    NewsElement m_data;
    bool m_awaitsPictureName = false;
};

/// A row of two short items.
class NewsUITwoElementsContainer : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<NewsUITwoElementsContainer>& type);

    Engine::Ref<NewsUIElement> firstElement, secondElement;
};
