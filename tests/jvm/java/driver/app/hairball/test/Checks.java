package app.hairball.test;

import java.util.Objects;

/** Counts failed checks and prints each; the program's exit code is the failure count. */
final class Checks {
    private int failures;

    void expect(boolean ok, String what) {
        if (!ok) {
            failures++;
            System.out.println("FAIL: " + what);
        }
    }

    void equal(Object expected, Object got, String what) {
        expect(Objects.equals(expected, got), what + ": expected <" + expected + "> got <" + got + ">");
    }

    int finish(String suite) {
        System.out.println(suite + ": " + (failures == 0 ? "all checks passed" : failures + " checks failed"));
        return failures;
    }
}
