#pragma once

#include <string>

#include "framework/content/addressables_manager.h"

/// The base of a world's one big table that is loaded by address and then read through `T::Instance()`.
template <class T>
class DataAssetAddressable : public Engine::DataAsset {
public:
    /// Gets the instance and true, or nothing and false.
    using OnInstance = Engine::Callback<Engine::AssetRef<T>, bool>;
    using OnFailed = QY::AddressablesManager::OnAddressFailed;

    /// Nothing until it is loaded, and once it has been released and freed.
    static Engine::Ref<T> Instance() { return Engine::State<Shared>().instance; }
    static void SetInstance(Engine::Ref<T> instance) { Engine::State<Shared>().instance = instance; }
    static bool HasInstance() { return static_cast<bool>(Instance()); }

    /// Those who wait for a load: raised and emptied when one ends.
    static Engine::Event<Engine::AssetRef<T>, bool>& OnDataAssetSingletonInitialized() {
        return Engine::State<Shared>().waiting;
    }

    /// Loads it, across scenes, as soon as the content system is ready.
    static void LoadInstance(std::string address, OnInstance onInstanceLoaded = {}, OnFailed onFailed = {}) {
        Queue(onInstanceLoaded);
        const auto load = [address, onFailed] {
            Content::LoadAssetPersistentAsync<T>(address, Completion(), Failure(onFailed), true);
        };
        if (Content::IsAddressablesInitialized()) return load();
        Content::OnAddressablesInitialized().Add(Engine::Lifetime::OfRuntime(), load);
    }

    /// The same inside the caller's routine. It is an error before the content system is ready.
    static Engine::Routine LoadInstanceCR(std::string address, OnInstance onInstanceLoaded = {},
                                          OnFailed onFailed = {}) {
        Queue(onInstanceLoaded);
        if (Content::IsAddressablesInitialized()) {
            co_await Content::LoadAssetPersistentAsyncCR<T>(address, Completion(), Failure(onFailed), true);
        } else {
            Engine::Log::Error("The content manager is not initialised: the routine that loads {} cannot start",
                               address);
        }
    }

    static void Release() { Content::ReleaseAsset(Instance()); }

    static void OnInstanceLoadedDataAsset(const Engine::AssetRef<T>& asset) {
        SetInstance(asset.Weak());
        static_cast<DataAssetAddressable&>(*asset).OnInitialized();
        Notify(asset);
    }

    /// A completion for a load that the caller started herself.
    static void OnInstanceLoaded(const Engine::AssetHandle<T>& handle) {
        if (handle.Succeeded()) return OnInstanceLoadedDataAsset(handle.Result());
        Notify(nullptr);
        OnInitializationFailed();
    }

    static void OnInitializationFailed() { Engine::Log::Error("scriptable object could not be initialized"); }

protected:
    /// Runs after each load, before anybody is told.
    virtual void OnInitialized() {}

private:
    using Content = QY::AddressablesManager;

    struct Shared {
        Engine::Ref<T> instance;
        Engine::Event<Engine::AssetRef<T>, bool> waiting;
    };

    static void Queue(const OnInstance& callback) {
        if (callback) OnDataAssetSingletonInitialized().Add(callback);
    }

    /// The queue is emptied first, so that a callback can try again.
    static void Notify(const Engine::AssetRef<T>& asset) {
        std::exchange(OnDataAssetSingletonInitialized(), {}).Invoke(asset, static_cast<bool>(asset));
    }

    static Content::OnLoaded<T> Completion() { return {Engine::Lifetime::OfRuntime(), &OnInstanceLoadedDataAsset}; }

    static OnFailed Failure(const OnFailed& onFailed) {
        return {Engine::Lifetime::OfRuntime(), [onFailed](std::string address) {
                    Notify(nullptr);
                    onFailed(std::move(address));
                }};
    }
};
