#pragma once

#include <string>

namespace verdeo {

// The addresses outside the app that the settings lead to.
struct SupportAddresses {
  std::string appStorePage;   // shared as is; "Rate the app" adds "action=write-review"
  std::string supportEmail;   // "Submit feedback" writes here
  std::string privacyPolicy;  // a web page
};

inline SupportAddresses verdeoAddresses() {
  return {"https://verdeo.app/download", "support@verdeo.app", "https://verdeo.app/privacy"};
}

}  // namespace verdeo
