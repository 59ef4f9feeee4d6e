#include "controls/win32/accessibility.h"

#include <initguid.h>
// After initguid.h, which makes it define its identifiers here.
#include <oleacc.h>

#include "controls/win32/text.h"

void SetAccessibleText(HWND window, AccessibleText kind, const std::string& text) {
  IAccPropServices* services = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
    // A system without the service: what it derives itself is all there is.
    return;
  }
  const MSAAPROPID& property =
      kind == AccessibleText::Name ? PROPID_ACC_NAME : PROPID_ACC_DESCRIPTION;
  services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property,
                           Widen(text).c_str());
  services->Release();
}
