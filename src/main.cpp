#include "engine/app/app.h"

int main() {
  engine::App app({});
  app.Run();
}
