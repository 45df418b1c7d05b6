<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
  <context>
    <name>Sample</name>
    <message><source>Printer</source><translation>Drucker</translation></message>
  </context>
</TS>
