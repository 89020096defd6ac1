#pragma once
// What the run that hosts the programs is told by them, and the one thing
// they may ask it. An error handler's messages wait for a person to see the
// fault and answer it: a tour playing itself stops there, and a kiosk does
// not start again under them. A self-running tour types the keys of the
// run until a person takes over, and a choice the tour makes may be kept
// otherwise than a person's (the tutorial leaves a control file unwritten
// that already holds the record the tour chose).

namespace kesp {

class RunListener {
 public:
  // The handler's messages stand (true) until it is done with them (false),
  // however it leaves.
  virtual void PersonNeeded(bool needed) = 0;

  // Whether the keys the programs act on now are a self-running tour's,
  // not a person's.
  virtual bool TourIsTyping() const { return false; }

 protected:
  ~RunListener() = default;
};

}  // namespace kesp
