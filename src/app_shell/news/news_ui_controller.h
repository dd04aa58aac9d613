#pragma once

#include "app_shell/news/news_ui_element.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

/// The news page of the parents' area. It builds its list when first shown, and again after a change of language.
class NewsUIController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<NewsUIController>& type);

    void InitNewsUIPanel();
    void TweenWaitingOzzimar();
    void StopTweenWaitingOzzimar();
    void OnLanguageChanged();
    /// The view of the featured item, if any.
    Engine::Ref<NewsUIElement> PlayingNewsElement() const { return m_playingNewsElement; }

    Engine::Ref<Engine::Transform> newsParent;
    Engine::Ref<Engine::ScrollView> scroller;
    Engine::Ref<Engine::SceneObject> scrollbar;
    Engine::Ref<Engine::SceneObject> noNewsParent;
    Engine::Ref<Engine::Image> waitingOzzimar;
    std::string longNewsUIAddress = "Prefabs/UI/News/News_Element_Basic";
    std::string twoNewsUIAddress = "Prefabs/UI/News/News_Two_Elements_Basic";

private:
    void Wake() override;
    void OnEnable() override { InitNewsUIPanel(); }
    void ShowList(bool show);
    void InstantiateNewsUIElements(const std::vector<NewsElement>& items);
    template <class View>
    Engine::Ref<View> AddRow(const std::string& address, std::string name);
    void AddNewsUIElement(Engine::Ref<NewsUIElement> view, const NewsElement& item);

    std::vector<Engine::Ref<NewsUIElement>> m_newsUIElements;
    /// The featured item's view, when one has a trailer.
    Engine::Ref<NewsUIElement> m_playingNewsElement;
    bool m_newsInit = false;
    int m_triedTimes = 0;
};
