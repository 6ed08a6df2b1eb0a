// The worker count and the processor count read from the environment.
#include <gtest/gtest.h>

#include "model/variables_globales.h"

namespace karvelto {
namespace {

TEST(VariablesGlobales, TwoProcessorsAreLeftToTheInterface) {
  // The worker count is the processor count minus two, but never below one: 4 gives 2, 8 gives 6,
  // and 1 to 3 give 1.
  const std::pair<int, int> cas[] = {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {8, 6}};
  for (const auto& [processeurs, travailleurs] : cas) {
    EXPECT_EQ(NombreTravailleurs(processeurs), travailleurs) << processeurs;
  }
}

TEST(VariablesGlobales, ProcessorCountFromTheEnvironment) {
  const struct {
    const char* valeur;
    int attendu;
  } cas[] = {
      {"8", 8},  {"1", 1},  {nullptr, 5}, {"", 5},   {"huit", 5},
      {"8x", 5}, {" 8", 5}, {"0", 5},     {"-4", 5}, {"99999999999999999999", 5},
  };
  // Only a whole positive decimal that is not too large is accepted. Unset, empty, non-numeric,
  // padded, zero, negative or oversized values all fall back to the second argument.
  for (const auto& c : cas) {
    EXPECT_EQ(NombreProcesseurs(c.valeur, 5), c.attendu) << (c.valeur ? c.valeur : "(unset)");
  }
  // Even a fallback of 0 yields 1.
  EXPECT_EQ(NombreProcesseurs(nullptr, 0), 1) << "a platform that cannot tell";
}

TEST(VariablesGlobales, StartsFrenchWithWorkersFromTheProcessors) {
  VariablesGlobales vg;
  vg.langue = "anglais";
  vg.dil.nomFichier = "left over";
  // Initialisation overwrites the language set above and clears the file name left over from
  // earlier use.
  InitialiseVariablesGlobales(vg);
  EXPECT_EQ(vg.langue, "français");
  EXPECT_EQ(vg.textes.homeQuit, "QUITTER");
  EXPECT_TRUE(vg.dil.nomFichier.empty());
  EXPECT_GE(vg.nombreProcesseurs, 1);
  EXPECT_EQ(vg.nombreTravailleurs, NombreTravailleurs(vg.nombreProcesseurs));
}

}  // namespace
}  // namespace karvelto
