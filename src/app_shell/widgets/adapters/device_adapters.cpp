// Components that switch or colour their object by the edition and the kind of device.

#include "engine/ui/image.h"
#include "framework/core/constants.h"
#include "framework/input/screen_info.h"

using namespace Engine;
using QY::Functions::ScreenInfo::IsTablet;
namespace Apps = QY::Constants::Apps;

namespace {

// Compares the codes as text, since the running app is known by its code and not by a value of the
// enum. An empty list gives false.
bool ListsThisApp(const std::vector<Apps::CurrentAppName>& apps) {
    return std::ranges::any_of(apps, [](auto app) { return Apps::GetAppCodeAsString(app) == Apps::AppBundlesCode; });
}

}  // namespace

// Shows or hides its object once, as it wakes, by whether the running app is in either of two
// lists. One names apps by enum value, the other by code, and a match in one is enough.
class SetActiveDependingOnApp : public Behaviour {
public:
    static void Describe(Type<SetActiveDependingOnApp>& type) {
        type.Field("setNotActiveInApps", &SetActiveDependingOnApp::setNotActiveInApps);
        type.Field("ActiveInApps", &SetActiveDependingOnApp::ActiveInApps);
        type.Field("ActiveInAppsWithCode", &SetActiveDependingOnApp::ActiveInAppsWithCode);
    }

    bool setNotActiveInApps = false;  ///< the lists name the apps in which it is hidden
    std::vector<Apps::CurrentAppName> ActiveInApps;
    std::vector<std::string> ActiveInAppsWithCode;

private:
    void Wake() override {
        const bool listed =
            ListsThisApp(ActiveInApps) || std::ranges::count(ActiveInAppsWithCode, Apps::AppBundlesCode) > 0;
        // The switch turns the answer round: a listed app shows the object when it is off and
        // hides it when it is on. With both lists empty the object is hidden, or shown if the
        // switch is on.
        SetActive(listed != setNotActiveInApps);
    }
};
ENGINE_REGISTER(SetActiveDependingOnApp);

/// Its object is active only if all the checks that are switched on pass.
class SetActiveDependingOnCheck : public Behaviour {
public:
    static void Describe(Type<SetActiveDependingOnCheck>& type) {
        type.Field("checkAppCode", &SetActiveDependingOnCheck::checkAppCode);
        type.Field("enableForApps", &SetActiveDependingOnCheck::enableForApps);
        type.Field("appCodes", &SetActiveDependingOnCheck::appCodes);
        type.Field("checkOSDevice", &SetActiveDependingOnCheck::checkOSDevice);
        type.Field("enableForAndroidOSDevice", &SetActiveDependingOnCheck::enableForAndroidOSDevice);
        type.Field("enableForChromebookAndroidDevice", &SetActiveDependingOnCheck::enableForChromebookAndroidDevice);
        type.Field("checkAspectRatio", &SetActiveDependingOnCheck::checkAspectRatio);
        type.Field("enableForSmarphoneAspectRatio", &SetActiveDependingOnCheck::enableForSmarphoneAspectRatio);
        type.Field("enableForTabletAspectRatio", &SetActiveDependingOnCheck::enableForTabletAspectRatio);
        type.Operation("EnableIfCheckPassed", &SetActiveDependingOnCheck::EnableIfCheckPassed);
    }

    // Open to scene data as an operation too, so the checks can be run again after Start; the
    // component stays for that. A check that is switched off passes, so with the defaults the
    // object becomes active.
    void EnableIfCheckPassed() { SetActive(AppPasses() && DevicePasses() && SizePasses()); }

    bool checkAppCode = false;
    bool enableForApps = true;  ///< off, `appCodes` names the apps that fail
    std::vector<Apps::CurrentAppName> appCodes;
    bool checkOSDevice = false;  ///< it needs both of the next two, whatever the device
    bool enableForAndroidOSDevice = true;
    bool enableForChromebookAndroidDevice = true;
    bool checkAspectRatio = false;
    bool enableForSmarphoneAspectRatio = true;
    bool enableForTabletAspectRatio = true;

private:
    void Start() override { EnableIfCheckPassed(); }

    // Passes when being listed agrees with the switch: listed and on passes, listed and off fails.
    // An empty list with the switch on fails for every app.
    bool AppPasses() const { return !checkAppCode || ListsThisApp(appCodes) == enableForApps; }
    bool DevicePasses() const {
        return !checkOSDevice || (enableForAndroidOSDevice && enableForChromebookAndroidDevice);
    }
    bool SizePasses() const {
        // Just one of the two flags counts, the one for the kind of screen at hand; the other has
        // no effect there.
        return !checkAspectRatio || (IsTablet() ? enableForTabletAspectRatio : enableForSmarphoneAspectRatio);
    }
};
ENGINE_REGISTER(SetActiveDependingOnCheck);

/// Decides once, and then removes itself. The engine always answers as an Android device.
class SetActiveDependingOnDevice : public Behaviour {
public:
    static void Describe(Type<SetActiveDependingOnDevice>& type) {
        type.Field("activeOnAndroidDevice", &SetActiveDependingOnDevice::activeOnAndroidDevice);
        type.Field("destroySceneobject", &SetActiveDependingOnDevice::destroySceneobject);
    }

    bool activeOnAndroidDevice = true;
    // Has a say only when the object is not to be active on the device; otherwise the object stays
    // whatever this holds.
    bool destroySceneobject = false;  ///< in place of hiding it

private:
    void Start() override {
        // Returns at once, because this component goes with its owner and there is nothing left to
        // hide or remove.
        if (!activeOnAndroidDevice && destroySceneobject) return Destroy(Owner());
        SetActive(activeOnAndroidDevice);
        // Removes the component alone. The object keeps the state just set, and later changes to
        // the fields do nothing.
        Destroy(this);
    }
};
ENGINE_REGISTER(SetActiveDependingOnDevice);

// Colours the image on its own object once, at the start, with one of two colours by whether the
// device counts as a tablet. With both at their default the image turns white whatever the device.
class SetImageColorDependingOnDevicePhysicsSize : public Behaviour {
public:
    static void Describe(Type<SetImageColorDependingOnDevicePhysicsSize>& type) {
        using Self = SetImageColorDependingOnDevicePhysicsSize;
        type.Field("smallDeviceColor", &Self::smallDeviceColor);
        type.Field("bigDeviceColor", &Self::bigDeviceColor);
    }

    Color smallDeviceColor = QY::Constants::Colors::White;  ///< for tablets, as in "small ratio"
    Color bigDeviceColor = QY::Constants::Colors::White;

private:
    void Start() override {
        // The image is optional: on an object without one nothing happens.
        if (const Ref<Image> image = GetComponent<Image>())
            image->color = IsTablet() ? smallDeviceColor : bigDeviceColor;
    }
};
ENGINE_REGISTER(SetImageColorDependingOnDevicePhysicsSize);
