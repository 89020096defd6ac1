#pragma once
// What the run that hosts the programs is told by them. An error handler's
// messages wait for a person to see the fault and answer it: a tour playing
// itself stops there, and a kiosk does not start again under them.

namespace kesp {

class RunListener {
 public:
  // The handler's messages stand (true) until it is done with them (false),
  // however it leaves.
  virtual void PersonNeeded(bool needed) = 0;

 protected:
  ~RunListener() = default;
};

}  // namespace kesp
