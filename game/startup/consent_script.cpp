/*
 * Settles the ad consent question when its scene starts and passes the answer to the ad networks.
 * Start either opens the dialog and freezes the game clock, or starts the networks with the stored
 * answer. The dialog's answers store the choice, start the networks and let the clock run again.
 * All state between runs sits in progress keys.
 */
#include "game/startup/consent_script.hpp"

#include "engine/core/debug.hpp"
#include "engine/core/time.hpp"
#include "engine/services/application.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/state/progress.hpp"

namespace game {

using engine::Debug;
using engine::Time;

// The stored value reads the other way round from the name: 0 means the question is still open, 1
// that it is settled.
bool ConsentScript::showConsent() { return progress::Read(keys::showConsent) == 0; }
bool ConsentScript::getuserconsent() { return progress::Read(keys::setConsent) != 0; }

void ConsentScript::SetDialog(bool shown) {
  if (dialog) dialog->SetActive(shown);
}

void ConsentScript::StartNetworks(bool consent) {
  if (AdsManager::Instance)
    AdsManager::Instance->Initialize(consent);
  else
    Debug::LogWarning("ConsentScript: no ad manager in this run; the ad networks stay off");
}

// When the player comes back from another scene, the flag is 1 and the whole consent step is
// skipped: no dialog, no second start of the networks, and a running clock.
void ConsentScript::Start() {
  const bool consentStep = progress::Read(keys::Coming_From_OtherScene) != 1;
  const bool open = showConsent();
  // Zero holds the game only while the question waits; Yes, No and Decline each set it back to 1.
  Time::timeScale = consentStep && open ? 0.0f : 1.0f;
  if (consentStep) {
    SetDialog(open);
    if (!open) {
      const bool consent = progress::Read(keys::setConsent) == 1;
      StartNetworks(consent);
      Debug::Log(consent ? "Consent Given as True" : "Consent Given as False");
    }
    Debug::Log("Initailizing start called...");
  }
  // The flag counts for one start only. It is cleared after `consentStep` has read it, so the next
  // start asks or applies the answer again.
  if (progress::Read(keys::Coming_From_OtherScene) == 1) progress::Write(keys::Coming_From_OtherScene, 0);
}

void ConsentScript::Yes() {
  SetDialog(false);
  progress::Write(keys::showConsent, 1);
  progress::Write(keys::setConsent, 1);
  StartNetworks(true);
  Time::timeScale = 1.0f;
  Debug::Log("Consent: Yes pressed Consent Given " + std::to_string(progress::Read(keys::setConsent)));
}

void ConsentScript::No() {
  SetDialog(false);
  progress::Write(keys::showConsent, 1);
  progress::Write(keys::setConsent, 0);
  Debug::Log("Consent: No pressed Consent Given " + std::to_string(progress::Read(keys::setConsent)));
  Time::timeScale = 1.0f;
  StartNetworks(false);
}

// Unlike No, this leaves showConsent alone; the networks still start now, without consent.
void ConsentScript::Decline() {
  SetDialog(false);
  progress::Write(keys::setConsent, 0);  // the question stays open: the dialog returns next start
  Debug::Log("Consent: Decline pressed Consent Given " + std::to_string(progress::Read(keys::setConsent)));
  StartNetworks(false);
  Time::timeScale = 1.0f;
}

void ConsentScript::openPrivacyPolicy() {
  progress::Write(keys::showConsent, 1);
  engine::Application::OpenURL(PrivacyPolicy);
}

void ConsentScript::ShowConsentDialog() { SetDialog(true); }

// A flag left at 1 on quitting would make the next run skip its consent step.
void ConsentScript::OnApplicationQuit() {
  if (progress::Read(keys::Coming_From_OtherScene) == 1) progress::Write(keys::Coming_From_OtherScene, 0);
}

}  // namespace game
