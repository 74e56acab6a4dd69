#pragma once
// Whether the game's saves are being kept, and what the player is to be told about it. Every
// save reports its outcome here; the first save that fails makes the "cannot save" notice due,
// and the first that works after failures makes the "saving works again" notice due. The game
// scene takes the due notice and shows it; a notice not yet shown is dropped when the outcome
// turns back before the player saw it.

enum class SaveNotice { None, Failed, Restored };

class SaveHealth {
public:
    void noteOutcome(bool kept);
    // The notice due, once; None when nothing is to be said.
    SaveNotice takeNotice();
    bool isFailing() const { return failing_; }

private:
    bool failing_ = false;
    SaveNotice due_ = SaveNotice::None;
};

// The process-wide record of the saves' health.
SaveHealth& saveHealth();
