// TValueProblem: a problem whose answer is one number.
//
// The six values it is made with:
//   p1  number of the statement in the statements file PROBLEM.TXT of the start directory;
//   p2  decimals of the right answer when it is shown (0 to 15 are used; less is 0, more 15);
//   p3  number of tries; 0 or less is unlimited;
//   r1  the right value;
//   r2  the tolerance, relative to the right value (0.02 = 2 %); 0 or less, or not finite,
//       means 1e-9; for a right value of 0 it is absolute;
//   p4  1 shows the right answer once the tries are used up, 0 does not.
// A right value that is not finite never takes an answer as right.
#pragma once

#include <cstdint>
#include <string>

#include "problem/problem_base.h"

class TValueProblem : public TProblemBase {
  public:
    TValueProblem(TMDIClient& parent, const char* caption, std::int16_t p1, std::int16_t p2,
                  std::int16_t p3, double r1, double r2, std::int16_t p4);
    ~TValueProblem() override;

    // Tries left (-1: unlimited); 0 once they are used up.
    int GetTriesLeft() const { return TriesLeft; }
    bool IsSolved() const { return Solved; }

  protected:
    std::string Judge(const std::string& answer) override;

  private:
    int Decimals;
    int TriesLeft;
    double RightValue;
    double Tolerance;
    bool ShowAnswer;
    bool Solved = false;
};
