#include "controls/win32/stand_in.h"

#include <functional>
#include <map>

#include "controls/rules/stand_in_faces.h"
#include "controls/win32/system.h"
#include "controls/win32/text.h"

namespace {

int CALLBACK NoteFound(const LOGFONTW* /*font*/, const TEXTMETRICW* /*metrics*/, DWORD /*type*/,
                       LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// Whether the system has a family of this name (a process's own faces are not listed).
bool IsInstalled(const std::wstring& face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// Makes the face the executable carries under the family's name (stand_in_faces.rc) usable by
// this process, and by no other; false where the executable carries none. The face stays loaded
// until the process ends.
bool LoadCarriedFace(const std::wstring& family) {
  HRSRC resource = FindResourceW(nullptr, family.c_str(), RT_RCDATA);
  if (resource == nullptr) return false;
  void* data = LockResource(LoadResource(nullptr, resource));
  DWORD faces = 0;
  return data != nullptr &&
         AddFontMemResourceEx(data, SizeofResource(nullptr, resource), nullptr, &faces) !=
             nullptr &&
         faces > 0;
}

}  // namespace

std::wstring FaceToDraw(std::string_view name) {
  // Decided once per face: every control of one font then shares it.
  static std::map<std::string, std::wstring, std::less<>> chosen;
  if (const auto known = chosen.find(name); known != chosen.end()) return known->second;
  std::wstring face = Widen(name);
  if (!IsInstalled(face)) {
    const std::wstring stand_in = Widen(StandInFor(name));
    if (!stand_in.empty() && LoadCarriedFace(stand_in)) face = stand_in;
  }
  return chosen.emplace(name, face).first->second;
}
