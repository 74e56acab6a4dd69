package jp.co.vorna.moskel;

import java.util.ArrayList;
import java.util.List;

/** Stand-in for the publisher's activity class: records the commands and answers through ZevCallC. */
public class FenwaMainActivity {
    public static final List<String> commands = new ArrayList<>();
    public static RuntimeException throwNext;

    public static void ZevCallJava(String command) {
        commands.add(command);
        RuntimeException e = throwNext;
        throwNext = null;
        if (e != null) throw e;
    }

    public static native void ZevCallC(int code);
}
