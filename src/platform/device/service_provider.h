#pragma once

#include "foundation/singletons.h"

namespace platform {

/// Hears how a screen recording began and ended.
class IServiceProviderListener {
 public:
  virtual ~IServiceProviderListener() = default;

  virtual void OnStartRecord(bool success) = 0;
  virtual void OnStopRecord(bool success) = 0;
};

/// The extras of a distribution channel. A provider overrides those that its channel has.
class IServiceProvider {
 public:
  virtual ~IServiceProvider() = default;

  virtual bool IsReady() const = 0;
  virtual void Setup(const Ref<IServiceProviderListener>& listener) = 0;
  virtual void RateGame() {}
  virtual void ShowForum() {}
  virtual void StartRecord() {}
  virtual void StopRecording() {}
  virtual void ExitGame() {}
};

/// A channel without extras.
class DummyServiceProvider : public Component,
                             public IServiceProvider,
                             public PersistentSingleton<DummyServiceProvider> {
 public:
  bool IsReady() const override { return true; }
  void Setup(const Ref<IServiceProviderListener>&) override {}
  void ExitGame() override;

 private:
  void OnWake() override;
};

/// A scene's way to the channel's extras.
class ServiceProviderManager : public Component,
                               public IServiceProviderListener,
                               public SceneSingleton<ServiceProviderManager> {
 public:
  /// Logs an error when the scene has none.
  static Ref<ServiceProviderManager> Instance();

  const Ref<IServiceProvider>& CurrentSP() const { return currentSP; }
  void Init() { currentSP->Setup(this); }
  void RateGame() { currentSP->RateGame(); }
  void ShowForum() { currentSP->ShowForum(); }
  void StartRecord() { currentSP->StartRecord(); }
  void StopRecording() { currentSP->StopRecording(); }
  void ExitGame() { currentSP->ExitGame(); }

  Event<bool> StartRecordComplete;
  Event<bool> StopRecordComplete;

 private:
  void OnWake() override { currentSP = DummyServiceProvider::Instance(); }
  void OnStartRecord(bool success) override { StartRecordComplete.Raise(success); }
  void OnStopRecord(bool success) override { StopRecordComplete.Raise(success); }

  Ref<IServiceProvider> currentSP;
};

}  // namespace platform
