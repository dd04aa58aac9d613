#pragma once

#include "app_shell/ui/canvas_tools.h"

/// A canvas for grown-ups, with buttons that lead out of the app. They ask no gate of their own: put them only on pages
/// that are behind one.
class ForParentsBase : public CanvasTools {
public:
    static void Describe(Engine::Type<ForParentsBase>& type);

    virtual void OpenYoutubeChannel();
    virtual void LaunchPilvexOrOpenStore();
    virtual void OpenPrivacyPolicy();
    virtual void OpenTermsOfUse();
    virtual void SendFeedbackEmail();
    virtual void OpenRateUsParentWithoutCalculator();
    virtual void OpenQuilloryWebpage();
    virtual void OpenFacebookPageWithoutCheckingInternet();
    void OpenFacebookCheckingInternet();
    void HideLanguageButtons(bool active);

    ButtonWiring::Buttons facebookButtons, writeReviewButtons, contactButtons, quilloryButtons, privacyPolicyButtons,
        termsOfUseButtons, youtubeButtons, pilvexButtons, LanguageButtons;

protected:
    virtual void OnStart() {}
    void OnPanelOpened() override;
    void OnPanelClosed() override;

    /// Tries the social network's own app, and the browser if that did not take over.
    Engine::Routine FacebookCR();

private:
    void Start() final;
    void OnPause(bool paused) final { m_leftApp = m_leftApp || paused; }
    static bool ReportClick(const std::string& clickType);

    bool m_leftApp = false;
};
