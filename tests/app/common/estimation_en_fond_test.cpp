// The assessment of a contract off the interface thread: the same answer as on it, its progress,
// one at a time, abandoning, and an assessment that cannot start.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <memory>

#include "common/estimation_en_fond.h"
#include "model/deal.h"

namespace karvelto {
namespace {

// Four hands of thirteen cards, North first. The first case of the last test is this deal with one
// club taken from the third hand, which leaves that hand with twelve.
constexpr const char* kDonne =
    "N:A743.K62.Q95.K84 T6.QJT9.AJT8.QJT KQJ98.A5.K43.972 52.8743.762.A653";
// Level 4 in spades with South declaring, the same contract the command-line test passes as
// `--contract 4S --declarer S`.
constexpr TContratEstime kQuatrePiquesSud{4, kPique, kSud};
// The same seed goes to `Lance`, to `EstimeContrat` and to the command line's `--seed`, so all
// three must deal the same sample.
constexpr std::uint64_t kGraine = 20260611;
constexpr int kTaille = 100;  // with that seed it makes on some deals, not all

// `HandSizes::kAny` lets hands of any size read, so a deal with a short hand reaches `Lance` and
// is refused there, with a reason.
DealMasks Lue(const char* texte) {
  const DealTextResult lue = ReadDealText(texte, HandSizes::kAny);
  EXPECT_TRUE(lue.ok()) << lue.message;
  return lue.masks;
}

// Each caller gets its own state, so the direct run, the tidied result and the runner never share
// fields they could fill for one another.
std::unique_ptr<VariablesGlobales> Etat() {
  auto vg = std::make_unique<VariablesGlobales>();
  InitialiseVariablesGlobales(*vg);
  vg->nombreTravailleurs = 2;
  return vg;
}

// One runner on a state of two workers, and what it tells.
class EstimationEnFondTest : public ::testing::Test {
 protected:
  // First argument of the first `Terminee` signal. The caller must have checked that at least one
  // was caught.
  ResultatEstimation Resultat() const {
    return qvariant_cast<ResultatEstimation>(terminee.at(0).at(0));
  }

  // Runs one assessment to its end and returns what it told.
  ResultatEstimation Estime(const char* donne, const TContratEstime& contrat, int taille) {
    // Plain expectations rather than assertions, so a run that never ends still returns the empty
    // result below instead of reading a missing signal.
    EXPECT_TRUE(e.Lance(*vg, Lue(donne), contrat, taille, kGraine));
    EXPECT_TRUE(terminee.wait(60000));
    EXPECT_EQ(terminee.count(), 1);
    EXPECT_FALSE(e.EnCours());
    return terminee.isEmpty() ? ResultatEstimation{} : Resultat();
  }

  // Members are built in declaration order: the spies come after `e` because they connect to its
  // signals.
  std::unique_ptr<VariablesGlobales> vg = Etat();
  EstimationEnFond e;
  QSignalSpy progression{&e, &EstimationEnFond::Progression};
  QSignalSpy terminee{&e, &EstimationEnFond::Terminee};
};

TEST_F(EstimationEnFondTest, GivesWhatTheInterfaceThreadGetsAndTellsItsProgress) {
  ASSERT_TRUE(e.Lance(*vg, Lue(kDonne), kQuatrePiquesSud, kTaille, kGraine));
  EXPECT_TRUE(e.EnCours());
  // A second launch while the first runs is refused, whatever its size.
  EXPECT_FALSE(e.Lance(*vg, Lue(kDonne), kQuatrePiquesSud, 3, kGraine)) << "one at a time";
  ASSERT_TRUE(terminee.wait(60000));
  ASSERT_EQ(terminee.count(), 1);
  EXPECT_FALSE(e.EnCours());
  const ResultatEstimation r = Resultat();

  auto direct = Etat();
  // `EstimeContrat` advances `etat` in place. The runner's result must carry the same advanced
  // value, so a later assessment can go on from it.
  std::uint64_t etat = kGraine;
  EXPECT_EQ(EstimeContrat(*direct, Lue(kDonne), kQuatrePiquesSud, kTaille, etat), "");
  EXPECT_EQ(r.erreur, "");
  EXPECT_EQ(r.taille, kTaille);
  EXPECT_EQ(r.plis, direct->PlisLot);
  EXPECT_EQ(r.donnes, direct->DonnesLot);
  EXPECT_EQ(r.etat, etat) << "the generator goes on from where it stopped";
  // The histogram is rebuilt from the result's own level and size and must count exactly what the
  // direct run counts.
  const THistogramme h = FaitHistogramme(r.plis, r.taille, r.contrat.niveau);
  const THistogramme attendu = FaitHistogramme(direct->PlisLot, kTaille, 4);
  EXPECT_EQ(h.comptes, attendu.comptes);
  EXPECT_EQ(h.reussies, attendu.reussies);

  auto range = Etat();
  // Storing the result into a fresh state must fill the sample fields just as the direct run
  // filled its own.
  RangeEstimation(*range, r);
  EXPECT_EQ(range->TailleLot, direct->TailleLot);
  EXPECT_EQ(range->DonnesLot, direct->DonnesLot);
  EXPECT_EQ(range->PlisLot, direct->PlisLot);
  EXPECT_EQ(range->AtoutLot, direct->AtoutLot);
  EXPECT_EQ(range->DeclarantLot, direct->DeclarantLot);

  ASSERT_FALSE(progression.isEmpty());
  int avant = -1;
  // Each progress signal carries the deals done, then the sample size.
  for (const QList<QVariant>& p : progression) {
    EXPECT_EQ(p.at(1).toInt(), kTaille);
    EXPECT_GT(p.at(0).toInt(), avant) << "told only when it grows";
    avant = p.at(0).toInt();
  }
  EXPECT_EQ(avant, kTaille) << "the bar reaches its end before the result";
}

// The command line, given the same seed, deals and solves the same sample.
TEST_F(EstimationEnFondTest, GivesWhatTheCommandLineGivesWithTheSameSeed) {
  // The command-line program's path comes from the build. `--json --list` asks it for one entry
  // per dealt deal.
  QProcess cli;
  cli.start(QStringLiteral(KARVELTO_TEST_CLI),
            {QStringLiteral("assess"), QString::fromLatin1(kDonne), QStringLiteral("--declarer"),
             QStringLiteral("S"), QStringLiteral("--contract"), QStringLiteral("4S"),
             QStringLiteral("--samples"), QString::number(kTaille), QStringLiteral("--seed"),
             QString::number(kGraine), QStringLiteral("--json"), QStringLiteral("--list")});
  ASSERT_TRUE(cli.waitForFinished(60000));
  ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
  const QJsonArray donnes = QJsonDocument::fromJson(cli.readAllStandardOutput())
                                .object()
                                .value(QStringLiteral("deals"))
                                .toArray();
  ASSERT_EQ(donnes.size(), kTaille);

  const ResultatEstimation r = Estime(kDonne, kQuatrePiquesSud, kTaille);
  // Deals are numbered from 1, so the vectors hold one unused slot at 0 and the JSON array is read
  // at `j - 1`.
  ASSERT_EQ(r.plis.size(), static_cast<std::size_t>(kTaille) + 1);
  for (int j = 1; j <= kTaille; ++j) {
    const QJsonObject d = donnes.at(j - 1).toObject();
    EXPECT_EQ(d.value(QStringLiteral("deal")).toString().toStdString(), WriteDealText(r.donnes[j]))
        << "deal " << j;
    EXPECT_EQ(d.value(QStringLiteral("tricks")).toInt(), r.plis[j]) << "deal " << j;
  }
}

// Abandoning only after the first progress makes sure the first assessment was really running when
// dropped.
TEST_F(EstimationEnFondTest, AbandonedAssessmentIsNeverTold) {
  ASSERT_TRUE(e.Lance(*vg, Lue(kDonne), kQuatrePiquesSud, kTaille, kGraine));
  ASSERT_TRUE(progression.wait(60000));
  e.Abandonne();
  EXPECT_FALSE(e.EnCours());
  progression.clear();

  // The next one may start at once; it alone is told, even after the first had time to end.
  const TContratEstime troisSansAtout{3, kSansAtout, kSud};
  // `Estime` expects exactly one `Terminee`. A late signal from the abandoned run would make it
  // two, or give a size of 100 instead of 3.
  const ResultatEstimation r = Estime(kDonne, troisSansAtout, 3);
  EXPECT_EQ(r.taille, 3);
  EXPECT_EQ(r.contrat.atout, kSansAtout);
  for (const QList<QVariant>& p : progression) EXPECT_EQ(p.at(1).toInt(), 3);
}

TEST_F(EstimationEnFondTest, AssessmentThatCannotStartTellsWhy) {
  // Two ways to fail before dealing: a hand of twelve cards and a sample of zero.
  const struct {
    const char* donne;
    int taille;
  } cas[] = {
      {"N:A743.K62.Q95.K84 T6.QJT9.AJT8.QJT KQJ98.A5.K43.97 52.8743.762.A653", kTaille},
      {kDonne, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.donne);
    progression.clear();
    terminee.clear();
    const ResultatEstimation r = Estime(c.donne, kQuatrePiquesSud, c.taille);
    // The reason told must be the one `ErreurEstimation` gives without running anything.
    EXPECT_EQ(r.erreur, ErreurEstimation(Lue(c.donne), kQuatrePiquesSud, c.taille));
    EXPECT_NE(r.erreur, "");
    EXPECT_TRUE(r.donnes.empty());
    EXPECT_EQ(r.etat, kGraine) << "the generator is left as it was";
    EXPECT_TRUE(progression.isEmpty());

    // The value 7 marks the state, so that storing a failed result is seen to change nothing. It
    // is reset for the next case.
    vg->TailleLot = 7;
    RangeEstimation(*vg, r);
    EXPECT_EQ(vg->TailleLot, 7) << "the state is left as it was";
    vg->TailleLot = 0;
  }
}

}  // namespace
}  // namespace karvelto
