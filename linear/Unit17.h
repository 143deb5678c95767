// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "linear/TBoundedDeque.h"
#include "linear/TBoundedQueue.h"
#include "linear/TBoundedStack.h"
#include "ui/TButton.h"
#include "ui/TForm.h"
#include "ui/TImage.h"
#include "ui/TLabel.h"
#include "ui/TMemo.h"

// The linear-structures window: a bounded stack, queue and deque in three rows, each with its
// pipe picture, its contents written inside the pipe, its operation buttons and the labels for
// the value taken out and the emptiness answer. It is laid out once, when created, and keeps its
// structures and label texts while hidden.
class TForm17 : public TForm {
  public:
    TForm17();

    // Stack row.
    TButton* Button1; // push
    TButton* Button2; // pop
    TButton* Button3; // emptiness test
    TButton* Button4; // reset
    // Queue row.
    TButton* Button5; // add
    TButton* Button6; // take
    TButton* Button7; // emptiness test
    TButton* Button8; // reset
    // Deque row.
    TButton* Button9;  // add at the left end
    TButton* Button10; // take from the left end
    TButton* Button11; // add at the right end
    TButton* Button12; // take from the right end
    TButton* Button13; // emptiness test
    TButton* Button14; // reset
    TButton* Button15; // back: hides the window

    TImage* Image1;  // stack: pipe closed at the left
    TImage* Image2;  // stack: arrow in, at the right end
    TImage* Image3;  // stack: arrow out, at the right end
    TImage* Image4;  // deque: open pipe
    TImage* Image5;  // deque: arrow in, at the right end
    TImage* Image6;  // deque: arrow out, at the right end
    TImage* Image7;  // queue: open pipe
    TImage* Image8;  // queue: arrow out, at the right end
    TImage* Image9;  // queue: arrow in, at the left end
    TImage* Image10; // deque: arrow out, at the left end
    TImage* Image11; // deque: arrow in, at the left end

    TLabel* Label1;  // stack: value popped
    TLabel* Label2;  // stack: emptiness answer
    TLabel* Label3;  // stack: contents
    TLabel* Label4;  // queue: value taken
    TLabel* Label5;  // queue: emptiness answer
    TLabel* Label6;  // queue: contents
    TLabel* Label7;  // deque: value taken from the left end
    TLabel* Label8;  // deque: value taken from the right end
    TLabel* Label9;  // deque: contents
    TLabel* Label10; // deque: emptiness answer
    TLabel* Label11; // row title "стек"
    TLabel* Label12; // row title "очередь"
    TLabel* Label13; // row title "дек"

    TMemo* Memo1; // what the three structures are

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void Button13Click();
    void Button14Click();
    void Button15Click();

    // The structures behind the three rows, as their labels should show them.
    const TBoundedStack& StackState() const { return stack_; }
    const TBoundedQueue& QueueState() const { return queue_; }
    const TBoundedDeque& DequeState() const { return deque_; }

  private:
    TBoundedStack stack_;
    TBoundedQueue queue_;
    TBoundedDeque deque_;
};

extern TForm17* Form17;
