<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>beatpair</name>
    <message>
        <source>《 二つの進行波を重ね合わせる 》</source>
        <translation>《 Adding two travelling waves 》</translation>
    </message>
    <message>
        <source>分散</source>
        <translation>Dispersion</translation>
    </message>
    <message>
        <source>あり</source>
        <translation>On</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>時刻 (秒)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>この波と ･･･</source>
        <translation>This wave and ...</translation>
    </message>
    <message>
        <source>この波を</source>
        <translation>this wave,</translation>
    </message>
    <message>
        <source>重ね合わせると ･･･</source>
        <translation>added together ...</translation>
    </message>
    <message>
        <source>このようになります。</source>
        <translation>give this.</translation>
    </message>
    <message>
        <source>開 始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>終 了</source>
        <translation>End</translation>
    </message>
    <message>
        <source>この場合， 位相速度と群速度のどちらが大きいですか？</source>
        <translation>Here, which is larger: the phase or the group velocity?</translation>
    </message>
    <message>
        <source>続ける</source>
        <translation>Next</translation>
    </message>
</context>
</TS>
