#!/usr/bin/env python3
"""The soak's comparison of what each side holds after a start with what the player was shown before it."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import soak  # noqa: E402


def holdings(words):
    return soak.holdings_of(("CR=0 WS=0 TI=0 TK=0 " + words).split())


def pending(operation, code="-", amount=0, contents="-"):
    return soak.Pending.parse([operation, code, str(amount), contents])


reward = "CallTryRedeemGenericRewardFunction"
report = "CallLevelCompletedFunction"


class CompareHoldings(unittest.TestCase):
    def test_a_side_must_hold_what_was_shown_for_longer_than_a_second_and_no_more(self):
        cases = [
            # (shown in the window, oldest first; held; calls the outbox held; the faults)
            (["CR=160"], "CR=160", [], []),
            (["CR=160"], "CR=100", [], ["lost"]),
            (["CR=160"], "CR=220", [], ["doubled"]),
            # A reward shown in the last second may be lost; one whose call was in the outbox pays once.
            (["CR=100", "CR=160"], "CR=100", [], []),
            (["CR=100"], "CR=160", [pending(reward, contents="crystals:60,stars:5")], []),
            (["CR=100"], "CR=220", [pending(reward, contents="crystals:60")], ["doubled"]),
            # A purchase in the outbox may still charge its price.
            (["CR=160"], "CR=110", [pending("CallLevelUpCharacterFunction", "CR", 50)], []),
            (["CR=160"], "CR=100", [pending("CallLevelUpCharacterFunction", "CR", 50)], ["lost"]),
            # Experience and records: never less than shown, more only by a report or purchase on its way.
            (["character_delvi=0/15 level_desertlevel01=45"], "character_delvi=0/15 level_desertlevel01=45",
             [], []),
            (["character_delvi=0/15"], "character_delvi=0/0", [], ["lost"]),
            (["character_delvi=0/15"], "character_delvi=none", [], ["lost"]),
            (["character_delvi=0/15"], "character_delvi=0/30", [], ["doubled"]),
            (["character_delvi=0/15"], "character_delvi=0/30", [pending(report)], []),
            (["character_delvi=0/90"], "character_delvi=1/0", [pending("CallLevelUpCharacterFunction", "WS", 5)],
             []),
            (["level_desertlevel01=45"], "level_desertlevel01=30", [], ["lost"]),
            # An exchange on its way is carried out whole or not at all.
            (["CR=160 WS=5"], "CR=220 WS=0", [pending("ExchangeCurrency", contents="stars_small")], []),
            (["CR=160 WS=5"], "CR=160 WS=5", [pending("ExchangeCurrency", contents="stars_small")], []),
            (["CR=160 WS=5"], "CR=220 WS=5", [pending("ExchangeCurrency", contents="stars_small")],
             ["doubled"]),
            # A call on its way whose effect on the wallet the log cannot tell, or one that starts over.
            (["TI=3"], "TI=5", [pending("AddTicketsFromAd")], []),
            (["CR=160 character_delvi=0/15"], "CR=0 character_delvi=0/0", [pending("DeleteAccount")], []),
        ]
        for window, held, calls, faults in cases:
            with self.subTest(window=window, held=held):
                found = soak.compare_holdings("the game", holdings(held), [holdings(w) for w in window], calls,
                                              progress=True)
                self.assertEqual([kind for kind, _ in found], faults, found)

    def test_a_fresh_install_is_held_to_its_wallet_alone(self):
        found = soak.compare_holdings("the game", holdings("character_delvi=0/0"),
                                      [holdings("character_delvi=0/15")], [], progress=False)
        self.assertEqual(found, [])


class JournalOfAStart(unittest.TestCase):
    """A launch shows 60 crystals earned at EARNED seconds and is killed at 8 s; the next start holds HELD."""

    def findings(self, earned, held, agreement="agreed", there=None, stage="played", sent_at=None):
        lines = ["start none 1.0", "booted 1.0"]
        for tenth in range(1, 81):
            played = tenth / 10
            if tenth == sent_at:
                lines.append("sent TryRedeemGenericReward - 0 crystals:60")
            lines.append(f"frame {played:.4f} a{tenth} 1.0")
            if tenth == 1 or abs(played - earned) < 1e-9:
                balance = 100 if tenth == 1 and earned > 0.1 else 160
                lines.append(f"shown {played:.4f} 1.0 0 CR={balance} WS=0 TI=0 TK=0")
        lines += ["start a80 2.0", "pending CallTryRedeemGenericRewardFunction - 0 stars:5", "booted 2.0",
                  f"held 0.1 2.0 {agreement} {stage} | CR={held} WS=0 TI=0 TK=0 | CR={there or held} WS=0 TI=0 TK=0"]
        with tempfile.TemporaryDirectory() as folder:
            journal = soak.Journal(Path(folder) / "progress", progress=True)
            journal.path.write_text("\n".join(lines) + "\n")
            findings = []
            journal.read_launch(findings, "chain")
            self.assertEqual(journal.compared, 1)
            return findings

    def test_a_reward_shown_for_longer_than_a_second_must_be_held_once_on_both_sides(self):
        self.assertEqual(self.findings(earned=5.0, held=160), [])
        self.assertEqual(self.findings(earned=7.5, held=100), [])
        lost = self.findings(earned=5.0, held=100)
        self.assertEqual(len(lost), 2)
        self.assertIn("LOST at the start after 8.00 s of play: the game holds CR 100, shown 160", lost[0])
        self.assertIn("the backend holds CR 100", lost[1])
        self.assertIn("PAID TWICE", self.findings(earned=5.0, held=220)[0])
        # The first-time tutorial starts over with nothing, and pays again as it is played again.
        self.assertEqual(self.findings(earned=5.0, held=0, stage="tutorial"), [])
        self.assertIn("PAID TWICE", self.findings(earned=5.0, held=220, stage="tutorial")[0])

    def test_a_reward_asked_in_the_last_frame_may_be_paid_before_it_is_shown(self):
        self.assertEqual(self.findings(earned=5.0, held=220, sent_at=78), [])
        # Asked before the 60 crystals were shown, so those were its pay.
        self.assertIn("PAID TWICE", self.findings(earned=5.0, held=220, sent_at=40)[0])

    def test_sides_that_disagree_are_a_finding(self):
        found = self.findings(earned=5.0, held=160, agreement="apart", there=100)
        self.assertIn("the game and the backend disagree", found[0])
        self.assertIn("the backend holds CR 100", found[1])


if __name__ == "__main__":
    unittest.main()
