#include "content/scenes.h"

int main() {
  platform::Runtime runtime;
  content::RegisterScenes(runtime);
  runtime.LoadScene(content::kLoadingScene);
  runtime.Advance(1);
  return 0;
}
