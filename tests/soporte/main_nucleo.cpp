#include <gtest/gtest.h>

#include "output/Modulos.h"

int main(int argc, char** argv) {
  // Los módulos (el del libro) son los de la compilación.
  ejes::FijarCarpetaModulos(EJES_MODULOS);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
