#include "tests/controls/test_input.h"

#include <memory>
#include <utility>
#include <vector>

#include "controls/application.h"
#include "controls/win32/message_loop.h"
#include "controls/win32/native_control.h"
#include "controls/win32/text.h"
#include "tests/controls/win32/system_input.h"

namespace {

constexpr UINT RunAction = WM_APP;

// Handles what the queue holds, the input just sent included (the system queues it before
// SendInput returns), as the event loop would. Posted actions are left for an event loop proper,
// the program's or a modal box's.
void ProcessMessages() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, RunAction - 1, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Left for the event loop that is to end.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    Application->Guard(Application, [&] { HandleQueuedMessage(message); });
  }
}

void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  ProcessMessages();
}

// A key pressed and released, with Shift held around it when the character needs it.
void TypeKey(char key) {
  WORD virtual_key = 0;
  bool shifted = false;
  switch (key) {
    case '\b':
      virtual_key = VK_BACK;
      break;
    case '\t':
      virtual_key = VK_TAB;
      break;
    case '\r':
      virtual_key = VK_RETURN;
      break;
    default: {
      const SHORT scan = VkKeyScanW(static_cast<wchar_t>(static_cast<unsigned char>(key)));
      virtual_key = LOBYTE(scan);
      shifted = (HIBYTE(scan) & 1) != 0;
      break;
    }
  }
  std::vector<INPUT> inputs;
  if (shifted) inputs.push_back(KeyInput(VK_SHIFT, false));
  inputs.push_back(KeyInput(virtual_key, false));
  inputs.push_back(KeyInput(virtual_key, true));
  if (shifted) inputs.push_back(KeyInput(VK_SHIFT, true));
  Send(inputs);
}

void FocusIfNeeded(TControl& control) {
  if (!control.Focused()) control.SetFocus();
  ProcessMessages();
}

// Runs the actions posted to it; its messages are taken in modal loops too.
LRESULT CALLBACK ActionWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != RunAction) return DefWindowProcW(window, message, wparam, lparam);
  const std::unique_ptr<std::function<void()>> action(
      reinterpret_cast<std::function<void()>*>(lparam));
  Application->Guard(Application, *action);
  return 0;
}

HWND ActionWindow() {
  static const HWND window = [] {
    WNDCLASSEXW action_class{};
    action_class.cbSize = sizeof action_class;
    action_class.lpfnWndProc = ActionWindowProc;
    action_class.hInstance = GetModuleHandleW(nullptr);
    action_class.lpszClassName = L"PostedActions";
    RegisterClassExW(&action_class);
    return CreateWindowExW(0, action_class.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           action_class.hInstance, nullptr);
  }();
  return window;
}

}  // namespace

bool ShowActive(TForm& form) {
  HWND window = NativeOf(form).Handle();
  ShowWindow(window, SW_SHOWNORMAL);
  SetForegroundWindow(window);
  SetActiveWindow(window);
  ProcessMessages();
  return GetActiveWindow() == window;
}

void TypeKeys(TControl& control, std::string_view keys) {
  FocusIfNeeded(control);
  for (const char key : keys) TypeKey(key);
}

void PressKey(Key key, KeyModifiers held) {
  // In the order of Key's members.
  static constexpr WORD VirtualKeys[] = {
      0, VK_TAB, VK_RETURN, VK_SPACE, VK_ESCAPE, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN,
  };
  std::vector<WORD> modifiers;
  for (const auto& [down, modifier] :
       {std::pair{held.Shift, VK_SHIFT}, std::pair{held.Control, VK_CONTROL},
        std::pair{held.Alt, VK_MENU}, std::pair{held.Meta, VK_LWIN}}) {
    if (down) modifiers.push_back(modifier);
  }
  PressKey(VirtualKeys[static_cast<int>(key)], modifiers);
}

void PasteText(TEdit& edit, const std::string& text) {
  const std::wstring wide = Widen(text);
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  CopyMemory(GlobalLock(memory), wide.c_str(), bytes);
  GlobalUnlock(memory);
  OpenClipboard(nullptr);
  EmptyClipboard();
  // The clipboard owns the memory from here on.
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
  FocusIfNeeded(edit);
  SendMessageW(NativeOf(edit).Handle(), EM_SETSEL, 0, -1);
  Send({KeyInput(VK_CONTROL, false), KeyInput('V', false), KeyInput('V', true),
        KeyInput(VK_CONTROL, true)});
}

// The button messages a click sends the window under the pointer; a disabled control gets none.
void ClickControl(TControl& control) {
  HWND window = NativeOf(control).Handle();
  if (!IsWindowEnabled(window)) return;
  RECT client{};
  GetClientRect(window, &client);
  const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, middle);
  PostMessageW(window, WM_LBUTTONUP, 0, middle);
  ProcessMessages();
}

void PostAction(std::function<void()> action) {
  PostMessageW(ActionWindow(), RunAction, 0,
               reinterpret_cast<LPARAM>(
                   std::make_unique<std::function<void()>>(std::move(action)).release()));
}
