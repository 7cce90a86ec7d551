#pragma once

#include <functional>
#include <string>

namespace boats {

// A native alert with one button.
class AndroidDialog {
 public:
  AndroidDialog(std::string title, std::string messageText, std::string yesText)
      : mTitle(std::move(title)), mMessage(std::move(messageText)), mYes(std::move(yesText)) {}

  // Runs on Android's UI thread.
  std::function<void()> onYes;

  void ShowDialog() const;

 private:
  std::string mTitle;
  std::string mMessage;
  std::string mYes;
};

}  // namespace boats
