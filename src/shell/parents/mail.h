#pragma once

#include <string>

namespace boats {

class MailMessage {
 public:
  explicit MailMessage(std::string email = "") : _email(std::move(email)) {}

  void SetSubject(std::string_view subject);
  void SetBody(std::string_view body);
  std::string GetMailRequest() const;

 private:
  std::string _email;
  std::string _subject;
  std::string _body;
};

namespace Mail {

// Opens the mail app on a letter to the maker that names the game's version and the system.
void OpenContactUs();

}  // namespace Mail
}  // namespace boats
