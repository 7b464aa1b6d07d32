#pragma once
// The consent gate: asks once for advertising consent (the game stands still while the dialog
// is up), stores the answer and starts the ad networks with it; once answered, every start of
// its scene starts them at once with the stored answer.
//
// Stored: "showConsent" 0 while the question is open (1 once answered or the privacy policy was
// opened), "setConsent" the answer (1 consent), "Coming_From_OtherScene" 1 to skip the consent
// step at the next start (reset to 0 by the gate).
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace game {

class ConsentScript : public engine::Component {
 public:
  std::string PrivacyPolicy;                  // the privacy-policy page (from the build settings)
  engine::Handle<engine::GameObject> dialog;  // the consent dialog with its controls

  static bool showConsent();     // the question is open
  static bool getuserconsent();  // the stored answer is consent

  void Yes();
  void No();
  void Decline();
  void openPrivacyPolicy();
  void ShowConsentDialog();

  void Start() override;
  void OnApplicationQuit() override;

 private:
  void SetDialog(bool shown);
  void StartNetworks(bool consent);
};

}  // namespace game
