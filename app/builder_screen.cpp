#include "app/builder_screen.h"

#include <iostream>

#ifdef _WIN32
#include <windows.h>

#include <string>

#include "common/utf8_path.h"
#endif

namespace scenario {
namespace {

constexpr const char* kWaiting = "Attendere";

#ifdef _WIN32
constexpr const wchar_t* kClass = L"montebrisca_lurna";
constexpr const wchar_t* kCaption = L"Form1";
constexpr const wchar_t* kMessageTitle = L"montebrisca_lurna";
constexpr const wchar_t* kFace = L"MS Sans Serif";
constexpr int kPoints = 24;
// The form's client area, in pixels at 96 dots an inch.
constexpr int kWidth = 312;
constexpr int kHeight = 113;

std::wstring wide(std::string_view text) {
  // Messages end in a line feed on the console; a box needs none.
  while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  return path_from_utf8(text).wstring();
}

int CALLBACK face_found(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// The label's face, 24 points bold; where the system lacks it (Wine has no
// MS Sans Serif), the system's own sans-serif face of that size.
HFONT label_font(HWND window) {
  HDC dc = ::GetDC(window);
  LOGFONTW font{};
  font.lfCharSet = DEFAULT_CHARSET;
  ::lstrcpynW(font.lfFaceName, kFace, LF_FACESIZE);
  bool found = false;
  ::EnumFontFamiliesExW(dc, &font, face_found, reinterpret_cast<LPARAM>(&found), 0);
  font.lfHeight = -::MulDiv(kPoints, ::GetDeviceCaps(dc, LOGPIXELSY), 72);
  ::ReleaseDC(window, dc);
  font.lfWeight = FW_BOLD;
  font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  if (!found) font.lfFaceName[0] = L'\0';
  return ::CreateFontIndirectW(&font);
}

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_CTLCOLORSTATIC) {
    // The label on the form's own face, not a box of another grey.
    ::SetBkMode(reinterpret_cast<HDC>(w), TRANSPARENT);
    return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
  }
  return ::DefWindowProcW(window, message, w, l);
}

HWND open_window() {
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSW form{};
  form.lpfnWndProc = window_procedure;
  form.hInstance = instance;
  form.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT));
  form.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
  form.lpszClassName = kClass;
  ::RegisterClassW(&form);
  RECT frame{0, 0, kWidth, kHeight};
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  ::AdjustWindowRect(&frame, style, FALSE);
  HWND window = ::CreateWindowExW(0, kClass, kCaption, style, CW_USEDEFAULT, CW_USEDEFAULT,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                                  instance, nullptr);
  if (window == nullptr) return nullptr;
  HWND label = ::CreateWindowExW(0, L"STATIC", wide(kWaiting).c_str(), WS_CHILD | WS_VISIBLE | SS_CENTER | SS_CENTERIMAGE,
                                 0, 0, kWidth, kHeight, window, nullptr, instance, nullptr);
  ::SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(label_font(window)), FALSE);
  ::ShowWindow(window, SW_SHOWNORMAL);
  ::UpdateWindow(window);
  // The paint and anything else queued, before the long work holds the thread.
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return window;
}
#endif

}  // namespace

BuilderScreen::~BuilderScreen() {
#ifdef _WIN32
  if (window_ != nullptr) ::DestroyWindow(static_cast<HWND>(window_));
#endif
}

void BuilderScreen::show_waiting() {
  std::cout << kWaiting << std::endl;  // flushed before the long work
#ifdef _WIN32
  window_ = open_window();
#endif
}

void BuilderScreen::inform(std::string_view text) {
  std::cout << text << std::flush;
#ifdef _WIN32
  ::MessageBoxW(static_cast<HWND>(window_), wide(text).c_str(), kMessageTitle, MB_OK | MB_ICONINFORMATION);
#endif
}

void BuilderScreen::warn(std::string_view text) {
  std::cerr << text << std::flush;
#ifdef _WIN32
  ::MessageBoxW(static_cast<HWND>(window_), wide(text).c_str(), kMessageTitle, MB_OK);
#endif
}

}  // namespace scenario
