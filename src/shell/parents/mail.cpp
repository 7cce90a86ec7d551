/*
 * Builds a mailto request and hands it to the system. The setters escape subject and body as they
 * are stored, so GetMailRequest only joins the parts; the address goes in as given.
 */
#include "shell/parents/mail.h"

#include "common/misc.h"
#include "common/settings.h"
#include "engine/platform/platform.h"
#include "shell/text/translate.h"

namespace boats {
namespace {

std::string EscapeUriData(std::string_view text) {
  constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string escaped;
  for (const char byte : text) {
    // Works byte by byte, so a UTF-8 "é" becomes %C3%A9 and a line break %0A. An unescaped "&" in
    // a text would end its field early. The cast matters where char is signed: byte C3 would
    // otherwise print as -3D.
    const bool plain = kUnreserved.find(byte) != std::string_view::npos;
    escaped += plain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
  }
  return escaped;
}

}  // namespace

void MailMessage::SetSubject(std::string_view subject) { _subject = EscapeUriData(subject); }
void MailMessage::SetBody(std::string_view body) { _body = EscapeUriData(body); }
std::string MailMessage::GetMailRequest() const {
  return fmt::format("mailto:{0}?subject={1}&body={2}", _email, _subject, _body);
}

void Mail::OpenContactUs() {
  MailMessage message(Settings::Current().supportMail);
  message.SetSubject(TranslateShaped("name_boats"));
  message.SetBody(fmt::format("{0}: {1}\n{2}: {3} ({4})\n", TranslateShaped("name_of_app"),
                              TranslateShaped("name_boats"), TranslateShaped("version_of_app"),
                              engine::Platform::version, Misc::GetOperationSystemInfo()));
  engine::Platform::OpenUrl(message.GetMailRequest());
}

}  // namespace boats
